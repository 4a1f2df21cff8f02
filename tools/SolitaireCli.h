#pragma once
// solitaire-cli: makes, verifies, replays and solves deals. Every command writes its result to `out`;
// malformed input gives one line on `err` naming the line and field, and exit code 2.
//
//   make-deals --draw 1|3 --count N [--seed S]    a deal asset on `out`
//   verify-deals FILE --draw 1|3                   one line per bad deal, then "N deals, M bad"; 1 if any bad
//                                                  (a file over 64 MiB or a line over 65,536 characters: 2)
//   replay --deal CARDLINE --steps SOLUTIONLINE [--draw 1|3]
//                                                  the engine's twelve piles after the steps, as JSON;
//                                                  a step the rules forbid is malformed (exit 2, named)
//   solve --draw 1|3 --count N [--seed S]          solved and failed counts, speed, mean solution length
//   prove --draw 1|3 [--vegas] (--count N [--seed S] | --deal CARDLINE [--steps SOLUTIONLINE])
//         [--budget-ms M] [--asset FILE]            the complete search per deal (tools/ProveCommand.h)

#include <ostream>
#include <string>
#include <vector>

namespace solitaire {

class SolitaireCli {
 public:
  static constexpr int EXIT_OK = 0;
  static constexpr int EXIT_BAD_DEALS = 1;
  static constexpr int EXIT_MALFORMED = 2;
  // The output could not be written whole (a message says so on `err`).
  static constexpr int EXIT_WRITE_FAILED = 1;

  // Runs one command; `args` excludes the program name. Returns the exit code.
  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace solitaire
