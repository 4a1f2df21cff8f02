// The records of the game's key-value store read as the game reads them: "Setting" into the player's
// settings, "StatsGame" into the statistics. A value that is not a valid record, or holds absurd
// numbers, gives defaults with a warning; what was read is always usable; and what the game writes
// back reads the same, without a warning.

#include <cstdlib>
#include <string>

#include "art/ArtGenerator.h"
#include "game/PlayerPrefAPI.h"
#include "game/StatsSettings.h"
#include "platform/core/Log.h"
#include "platform/json/JsonWriter.h"
#include "platform/storage/KeyValueStore.h"
#include "settings/GameSettings.h"
#include "tests/fuzz/DealChecks.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzEntries.h"

namespace solitaire::fuzz {
namespace {

std::string SettingsText(const GameSettings& settings) {
  return platform::ToJson(PrefMainData{PlayerPrefAPI::ToRecord(settings)});
}

void CheckUsable(const GameSettings& s) {
  Require(int(s.isStandardSet) + int(s.isVegasSet) + int(s.isCumulativeVegasSet) == 1,
          "settings without exactly one scoring mode");
  Require(s.visualCardFacesSet >= 0 && s.visualCardFacesSet < solitaire::ArtGenerator::kFaceSetCount,
          "a face set index outside the authored list");
  Require(s.visualCardBacksSet >= 0 && s.visualCardBacksSet < solitaire::ArtGenerator::kBackCount,
          "a card back index outside the authored list");
  Require(s.visualPlayBackgroundSet >= 0 && s.visualPlayBackgroundSet < solitaire::ArtGenerator::kBackgroundCount,
          "a background index outside the authored list");
  Require(int(s.orientationType) >= 0 && int(s.orientationType) <= 2, "an orientation outside 0 … 2");
  Require(s.countDeckTurn >= 0, "a negative recycle count");
  Require(std::llabs(s.scoreComulativeVegasOne) <= PlayerPrefAPI::MAX_CARRIED_SCORE &&
              std::llabs(s.scoreComulativeVegasThree) <= PlayerPrefAPI::MAX_CARRIED_SCORE,
          "an absurd carried score");
  Require(s.danceCurrentCounter >= 0 && s.danceCurrentCounter < s.danceTotalCounter,
          "a dance figure outside the cycle");
}

}  // namespace

int FuzzSettingRecord(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  platform::LogCapture log;
  platform::KeyValueStore store;
  store.SetString(PlayerPrefAPI::SETTING_KEY, text);
  GameSettings settings = GameSettings::Authored();
  PlayerPrefAPI(store, settings).Get();
  CheckUsable(settings);
  Require(PlayerPrefAPI::ParseSetting(text).has_value() || log.Count(platform::LogLevel::Warning) > 0,
          "a value that is not a settings record is taken without a warning");

  // What the game writes back reads the same, and cleanly.
  PlayerPrefAPI(store, settings).Set();
  const std::string written = store.GetString(PlayerPrefAPI::SETTING_KEY);
  Require(written == SettingsText(settings), "Set does not write the settings record");
  const int warnings = log.Count(platform::LogLevel::Warning);
  GameSettings again = GameSettings::Authored();
  PlayerPrefAPI(store, again).Get();
  Require(log.Count(platform::LogLevel::Warning) == warnings, "the record the game wrote reads with a warning");
  Require(SettingsText(again) == written, "the settings record written does not read back the same");

  // The deal record is read by the table's start like a deal from the list.
  if (!settings.calendarData[0].empty())
    ReadDealLines(settings.calendarData[0], settings.calendarData[1], settings.isOneCardSet);
  return 0;
}

int FuzzStatsRecord(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  platform::LogCapture log;
  platform::KeyValueStore store;
  store.SetString(StatsSettings::STORE_KEY, text);
  StatsSettings stats(store);
  stats.Load();
  for (int t = 0; t < STATS_TYPE_COUNT; ++t) {
    const auto type = static_cast<StatsType>(t);
    for (int value : stats.Get(type)) {
      Require(value >= 0, "a negative statistic");
      Require(type != StatsType::winRate || value <= 100, "a win rate above 100");
    }
  }

  // Played on: the statistics saved and loaded again are the same, without a warning.
  stats.UpdateStats(0, StatsType::gamesPlayed, 1);
  stats.UpdateStats(5, StatsType::topScore, 10);
  const std::string written = store.GetString(StatsSettings::STORE_KEY);
  const int warnings = log.Count(platform::LogLevel::Warning);
  StatsSettings again(store);
  again.Load();
  Require(log.Count(platform::LogLevel::Warning) == warnings, "the statistics the game wrote read with a warning");
  for (int t = 0; t < STATS_TYPE_COUNT; ++t) {
    const auto type = static_cast<StatsType>(t);
    Require(again.Get(type) == stats.Get(type), "a statistic saved does not load back the same");
  }
  again.Save();
  Require(store.GetString(StatsSettings::STORE_KEY) == written, "the statistics record does not write the same twice");
  return 0;
}

}  // namespace solitaire::fuzz
