#pragma once
// solitaire-cli: makes, verifies, replays and solves deals. Every command writes its result to `out`;
// malformed input gives one line on `err` naming the line and field, and exit code 2.
//
//   make-deals --draw 1|3 --count N [--seed S]    a deal asset on `out`
//   verify-deals FILE --draw 1|3                   one line per bad deal, then "N deals, M bad"; 1 if any bad
//   replay --deal CARDLINE --steps SOLUTIONLINE    the engine's twelve piles after the steps, as JSON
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

  // Runs one command; `args` excludes the program name. Returns the exit code.
  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace solitaire
