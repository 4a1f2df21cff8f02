#pragma once
// Reading the real binary's dump in the e2e tests.

#include <string>

#include "tests/support/DumpState.h"

namespace e2e {

// "" when the engine and the view hold the same table (the engine's Deck pile against the stock read
// from its top, then the waste), else the piles that differ.
inline std::string Disagreement(const testsupport::DumpState& state) {
  testsupport::Pile deck(state.ViewPile(-100).rbegin(), state.ViewPile(-100).rend());
  for (const auto& card : state.ViewPile(-300)) deck.push_back(card);
  auto engine = [&state](int holder) {
    auto it = state.engine.find(holder);
    return it == state.engine.end() ? testsupport::Pile{} : it->second;
  };
  std::string problem;
  if (!state.hasView || !state.hasEngine) problem += "no table; ";
  if (deck != engine(-100)) problem += "stock/waste; ";
  for (int holder = -101; holder >= -111; --holder)
    if (state.ViewPile(holder) != engine(holder)) problem += std::to_string(holder) + "; ";
  return problem;
}

}  // namespace e2e
