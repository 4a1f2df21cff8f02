// The saved game read as the table's start reads it. The input holds the four stored values in this
// order, separated by lines holding only "%%": "DataInMatch" (the table layout), "ClickCard" (the
// click log), "StatusInMatch" (the counters) and "DealInMatch" (the deal they came from); a value
// left out is "".
//
// Each reader gives a sound value or none (with a warning), and what it gives writes out and reads
// back the same. A saved game that passes the start's checks is then resumed by the real app: the
// resumed table holds the 52 cards once each, in the engine and on the screen alike.

#include <array>
#include <set>
#include <string>
#include <string_view>

#include "game/ContinueModeGame.h"
#include "game/PlayerPrefAPI.h"
#include "game/SavedGameReader.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/fuzz/AppRun.h"
#include "tests/fuzz/DealChecks.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzEntries.h"

namespace solitaire::fuzz {
namespace {

constexpr std::string_view kSeparator = "\n%%\n";

std::array<std::string, 4> Values(std::string_view text) {
  std::array<std::string, 4> values;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::size_t end = i + 1 < values.size() ? text.find(kSeparator) : std::string_view::npos;
    values[i] = std::string(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + kSeparator.size());
  }
  return values;
}

}  // namespace

int FuzzSavedGame(const std::uint8_t* data, std::size_t size) {
  const std::array<std::string, 4> values = Values(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string& layoutText = values[0];
  const std::string& clickText = values[1];
  const std::string& statusText = values[2];
  const std::string& dealText = values[3];
  platform::LogCapture log;

  const int before = log.Count(platform::LogLevel::Warning);
  const auto layout = SavedGameReader::ReadLayout(layoutText);
  if (layout) {
    Require(SavedGameReader::CheckLayout(*layout).empty(),
            "a layout read with " + SavedGameReader::CheckLayout(*layout));
    const std::string written = SavedGameReader::LayoutJson(*layout);
    const auto again = SavedGameReader::ReadLayout(written);
    Require(again && *again == *layout, "a layout written does not read back the same");
  } else {
    Require(log.Count(platform::LogLevel::Warning) > before || layoutText.empty(),
            "a damaged DataInMatch is dropped without a warning");
  }

  const DataCardResumeGroup clicks = SavedGameReader::ReadClickLog(clickText);
  Require(SavedGameReader::CheckClickLog(clicks).empty(),
          "a click log read with " + SavedGameReader::CheckClickLog(clicks));
  Require(SavedGameReader::ReadClickLog(SavedGameReader::ClickLogJson(clicks)) == clicks,
          "a click log written does not read back the same");
  const StatusInMatch status = SavedGameReader::ReadStatus(statusText);
  Require(status.timer >= 0 && status.move >= 0, "negative saved counters");
  Require(SavedGameReader::ReadStatus(SavedGameReader::StatusJson(status)) == status,
          "saved counters written do not read back the same");

  const auto deal = ContinueModeGame::ParseSavedDeal(dealText);
  if (deal) {
    const auto again = ContinueModeGame::ParseSavedDeal(ContinueModeGame::SavedDealJson(*deal));
    Require(again && ContinueModeGame::SavedDealJson(*again) == ContinueModeGame::SavedDealJson(*deal),
            "a saved deal written does not read back the same");
  }
  if (!layout || !deal || !ContinueModeGame::CheckSavedGame(*layout, *deal).empty()) return 0;

  // The start resumes it: the deal must be a full deal holding the layout's cards.
  const auto deck = ReadDeal(deal->data1);
  Require(deck.has_value(), "a saved game is resumed on a deal that does not read");
  std::set<int> dealt, laid;
  for (const CardPtr& card : *deck) dealt.insert(card->id);
  for (const DataCardResumeGroup& pile : *layout)
    for (const DataCardResume& card : pile.dataCardResumes) laid.insert(card.id);
  Require(dealt == laid, "a saved game is resumed with cards not of its deal");

  RunAppLines("resume",
              [&](platform::KeyValueStore& store) {
                store.SetString(PlayerPrefAPI::DATA_IN_MATCH_KEY, layoutText);
                store.SetString(PlayerPrefAPI::CLICK_CARD_KEY, clickText);
                store.SetString(PlayerPrefAPI::STATUS_IN_MATCH_KEY, statusText);
                store.SetString(ContinueModeGame::DEAL_IN_MATCH_KEY, dealText);
              },
              {"wait 3", "dump -", "tap-node Undo", "wait 1", "dump -"});
  return 0;
}

}  // namespace solitaire::fuzz
