/*
 * Reads the three saved-game JSON texts into objects and turns such objects back into JSON. Each
 * read parses first, then checks the numbers, and collects what is wrong in a problem text. A
 * reported problem costs one warning and the whole value, not just the bad entry: the layout then
 * reads as absent, the click log and the status as default objects.
 */
#include "game/SavedGameReader.h"

#include <array>

#include "platform/core/Log.h"
#include "platform/json/JsonArrayWrapper.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"

namespace solitaire {
namespace {

constexpr int CARD_COUNT = 52;
constexpr int DECK_HOLDER = -100;  // the stock and waste pile holder
constexpr int LAST_HOLDER = -111;  // the last tableau pile holder
constexpr int WASTE_PIVOT = -300;  // the view's own waste holder

bool IsCard(int id) { return id >= 1 && id <= CARD_COUNT; }
// Holder ids run downward, so -100 is the upper end: -111 passes, -112 does not, and -300 is
// accepted apart from the range.
bool IsHolder(int id) { return (id <= DECK_HOLDER && id >= LAST_HOLDER) || id == WASTE_PIVOT; }
// A move goes onto a card, a foundation holder or a tableau holder.
bool IsDestination(int id) { return IsCard(id) || (id < DECK_HOLDER && id >= LAST_HOLDER); }

void Warn(std::string_view key, const std::string& problem) {
  platform::Log::Warning(std::string(key) + ": saved value ignored (" + problem + ")");
}

}  // namespace

std::string SavedGameReader::CheckLayout(const std::vector<DataCardResumeGroup>& layout) {
  // One slot more than there are cards, so ids 1 to 52 index it directly. The IsCard test must
  // come before the lookup, or an id of 60 would reach outside the array.
  std::array<bool, CARD_COUNT + 1> seen{};
  int cards = 0;
  for (const DataCardResumeGroup& group : layout) {
    if (!IsHolder(group.id)) return "unknown pile " + std::to_string(group.id);
    for (const DataCardResume& card : group.dataCardResumes) {
      if (!IsCard(card.id)) return "card id " + std::to_string(card.id);
      if (seen[static_cast<std::size_t>(card.id)]) return "card " + std::to_string(card.id) + " saved twice";
      seen[static_cast<std::size_t>(card.id)] = true;
      ++cards;
    }
  }
  if (cards > CARD_COUNT) return std::to_string(cards) + " cards";
  return {};
}

std::string SavedGameReader::CheckClickLog(const DataCardResumeGroup& clickLog) {
  for (std::size_t i = 0; i < clickLog.dataCardResumes.size(); ++i) {
    const DataCardResume& step = clickLog.dataCardResumes[i];
    if (step.ShiftDeck() || step.TurnDeck()) continue;
    // A card may come from any holder but not go to -100 or -300. A first step with card 5,
    // destination -100 and parent 12 is reported as "step 1 (5, -100, 12)".
    if (!IsCard(step.id) || !IsDestination(step.bestPlaceId) || !(IsCard(step.parentID) || IsHolder(step.parentID)))
      return "step " + std::to_string(i + 1) + " (" + std::to_string(step.id) + ", " +
             std::to_string(step.bestPlaceId) + ", " + std::to_string(step.parentID) + ")";
  }
  return {};
}

std::optional<std::vector<DataCardResumeGroup>> SavedGameReader::ReadLayout(std::string_view text) {
  // Empty text means nothing is saved, which is normal and gets no warning.
  if (text.empty()) return std::nullopt;
  std::vector<DataCardResumeGroup> layout;
  platform::JsonReadResult result = platform::FromJsonArray(text, layout);
  std::string problem = result.Ok() ? CheckLayout(layout) : result.error;
  if (!problem.empty()) {
    Warn("DataInMatch", problem);
    return std::nullopt;
  }
  return layout;
}

DataCardResumeGroup SavedGameReader::ReadClickLog(std::string_view text) {
  if (text.empty()) return {};
  DataCardResumeGroup clickLog;
  platform::JsonReadResult result = platform::FromJson(text, clickLog);
  std::string problem = result.Ok() ? CheckClickLog(clickLog) : result.error;
  if (!problem.empty()) {
    Warn("ClickCard", problem);
    return {};
  }
  return clickLog;
}

StatusInMatch SavedGameReader::ReadStatus(std::string_view text) {
  if (text.empty()) return {};
  StatusInMatch status;
  platform::JsonReadResult result = platform::FromJson(text, status);
  std::string problem = result.error;
  // The numbers are judged only after a good parse; otherwise the parser's own error stays as the
  // problem.
  if (result.Ok() && (status.timer < 0 || status.move < 0))
    problem = "timer " + std::to_string(status.timer) + ", move " + std::to_string(status.move);
  else if (result.Ok())
    return status;
  Warn("StatusInMatch", problem);
  return {};
}

std::string SavedGameReader::LayoutJson(const std::vector<DataCardResumeGroup>& layout) {
  // Must stay the counterpart of FromJsonArray in ReadLayout, while the other two pair with
  // FromJson.
  return platform::ToJsonArray(layout);
}
std::string SavedGameReader::ClickLogJson(const DataCardResumeGroup& clickLog) { return platform::ToJson(clickLog); }
std::string SavedGameReader::StatusJson(const StatusInMatch& status) { return platform::ToJson(status); }

}  // namespace solitaire
