#pragma once
// solitaire-cli prove: the complete search (ProofSolver) over random deals or one given position.
//
//   prove --draw 1|3 [--vegas] --count N [--seed S] [--budget-ms M] [--asset FILE]
//   prove --draw 1|3 [--vegas] --deal CARDLINE [--steps SOLUTIONLINE] [--budget-ms M] [--asset FILE]
//
// One line per deal: its number, the verdict (winnable, not winnable, undecided), the time taken and
// the positions searched; for a winnable deal also the card line and the whole solution line from the
// deal (the given steps, then the found ones), so replay and verify-deals can check it. --asset
// writes the winnable deals as a deal asset for verify-deals. Then the totals: counts, decided share,
// median and 99th-percentile time, memory of one search. --vegas allows two recycles (less those the
// given steps made). Malformed input and illegal steps: one line naming the field, exit 2.

#include <ostream>
#include <string>
#include <vector>

namespace solitaire {

class ProveCommand {
 public:
  // `args` starts with "prove". Returns the exit code; throws DealFile::Error for malformed input.
  static int Run(const std::vector<std::string>& args, std::ostream& out);
};

}  // namespace solitaire
