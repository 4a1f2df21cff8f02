#pragma once
// Reading and writing the three saved-game values ("DataInMatch", "ClickCard", "StatusInMatch").
// Reading never breaks the game: a value that is not a valid record, has members of the wrong type
// or holds impossible numbers (an unknown pile, a card id outside 1-52, a card saved twice, more than
// 52 cards, a negative time or move count) reads as "no saved game" / an empty click log / zero
// counters, with one warning naming the key. An empty value reads the same way without a warning.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/DataCardResumeGroup.h"
#include "game/StatusInMatch.h"

namespace solitaire {

class SavedGameReader {
 public:
  // The saved table layout (one group per pile), or none for "" and for a damaged value.
  static std::optional<std::vector<DataCardResumeGroup>> ReadLayout(std::string_view text);
  // The click log; empty for "" and for a damaged value.
  static DataCardResumeGroup ReadClickLog(std::string_view text);
  // The saved counters; zeros for "" and for a damaged value.
  static StatusInMatch ReadStatus(std::string_view text);

  // The stored forms: the layout in the private_ad wrapper, the click log and the counters as records.
  static std::string LayoutJson(const std::vector<DataCardResumeGroup>& layout);
  static std::string ClickLogJson(const DataCardResumeGroup& clickLog);
  static std::string StatusJson(const StatusInMatch& status);

  // The checks behind the readers: "" when the value is sound, else what is wrong.
  static std::string CheckLayout(const std::vector<DataCardResumeGroup>& layout);
  static std::string CheckClickLog(const DataCardResumeGroup& clickLog);
};

}  // namespace solitaire
