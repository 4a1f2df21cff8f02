#pragma once
// Reading the real binary's dump in the e2e tests.

#include <string>

#include <nlohmann/json.hpp>

namespace e2e {

// "" when the engine and the view hold the same table (the engine's Deck pile against the stock read
// from its top, then the waste), else the piles that differ.
inline std::string Disagreement(const nlohmann::json& state) {
  const nlohmann::json& view = state["view"]["piles"];
  const nlohmann::json& engine = state["engine"]["piles"];
  nlohmann::json deck = nlohmann::json::array();
  for (auto it = view["-100"].rbegin(); it != view["-100"].rend(); ++it) deck.push_back(*it);
  for (const auto& card : view["-300"]) deck.push_back(card);
  std::string problem;
  if (deck != engine["-100"]) problem += "stock/waste; ";
  for (const char* holder : {"-101", "-102", "-103", "-104", "-105", "-106", "-107", "-108", "-109", "-110", "-111"})
    if (view[holder] != engine[holder]) problem += std::string(holder) + "; ";
  return problem;
}

}  // namespace e2e
