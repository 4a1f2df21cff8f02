/*
 * Replays a solution from a fresh deal in three stages, the deal, the steps and the end, and stops
 * at the first one that reports a problem.
 */
#include "tools/DealVerifier.h"

#include "engine/SolutionCheck.h"

namespace solitaire {

DealVerifier::Result DealVerifier::Verify(const CardList& deck, const std::vector<ContractCommand>& solution,
                                          bool isOneCardSet) {
  SolutionCheck replay(deck, isOneCardSet ? SolutionCheck::Draw::One : SolutionCheck::Draw::Three);
  Result result;
  auto fail = [&](int step, std::string reason) {
    result.ok = false;
    result.step = step;
    result.reason = std::move(reason);
    return result;
  };
  if (std::string problem = replay.CheckDeal(); !problem.empty()) return fail(0, problem);
  for (std::size_t i = 0; i < solution.size(); ++i) {
    // Play takes the index from 0, the result counts from 1: a problem at i = 4 is reported as
    // step 5.
    if (std::string problem = replay.Play(solution, i); !problem.empty()) return fail(static_cast<int>(i) + 1, problem);
  }
  if (std::string problem = replay.CheckEnd(); !problem.empty())
    return fail(static_cast<int>(solution.size()) + 1, problem);
  return result;
}

}  // namespace solitaire
