// Storage never breaks the game: damaged "Setting", "StatsGame", saved-game and calendar-start values
// load as the defaults, log one warning, and the game goes on.

#include <gtest/gtest.h>

#include <functional>

#include "game/GameProgress.h"
#include "game/PlayerPrefAPI.h"
#include "game/SavedGameReader.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/json/JsonWriter.h"
#include "tests/game/GameFixture.h"
#include "tests/support/TempFolder.h"

namespace solitaire::test {
namespace {

using testsupport::TempFolder;

// A "Setting" value with one member replaced by `member` (e.g. "\"orientationType\":7").
std::string SettingWith(const std::string& member) {
  GameSettings defaults = GameSettings::Authored();
  std::string text = platform::ToJson(PrefMainData{PlayerPrefAPI::ToRecord(defaults)});
  // The name runs up to and including the first colon, with its quotes. A name the record does not
  // hold makes find return npos, and replace then throws out_of_range.
  const std::string name = member.substr(0, member.find(':') + 1);
  std::size_t at = text.find(name);
  // The old value is taken to end at the next comma or brace, so this suits only members whose
  // value holds neither.
  std::size_t end = text.find_first_of(",}", at);
  return text.replace(at, end - at, member);
}

// stored goes under the "Setting" key as it is, and expect checks the settings after the load;
// being a function, it lets each case look at different fields.
struct SettingCase {
  const char* name;
  std::string stored;
  std::function<void(const GameSettings&)> expect;
};

TEST(DamagedStorage, ADamagedSettingsRecordLoadsAsTheDefaultsWithOneWarning) {
  // isHandSet is set to true before each load, so false here shows that the defaults were written
  // over it, not that the load did nothing.
  auto allDefaults = [](const GameSettings& s) {
    EXPECT_TRUE(s.isStandardSet);
    EXPECT_FALSE(s.isHandSet) << "the changed field was dropped with the record";
    EXPECT_EQ(s.visualCardFacesSet, 1);
  };
  // There are two kinds of damage. Text that does not read as a record, or has a member of the
  // wrong type, drops the record whole. A record that reads but holds a value out of range has
  // that value corrected: a card back of -1 becomes 0 and one of 99 becomes 4, while a dance
  // figure of 31 becomes 0. Two scoring modes at once, or none, give the standard one.
  const SettingCase cases[] = {
      {"not JSON", "{\"settings\":{\"isSoundSet\":tru", allDefaults},
      {"not an object", "[1,2,3]", allDefaults},
      {"no settings object", "{\"other\":{}}", allDefaults},
      {"settings is not an object", "{\"settings\":5}", allDefaults},
      {"a member of the wrong type", SettingWith("\"isSoundSet\":\"yes\""), allDefaults},
      {"a number too big for an int", SettingWith("\"visualCardBacksSet\":99999999999"), allDefaults},
      {"a deal text that is a number", SettingWith("\"data1\":12"), allDefaults},
      {"an orientation of 7", SettingWith("\"orientationType\":7"),
       [](const GameSettings& s) { EXPECT_EQ(s.orientationType, OrientationType::LandSpace); }},  // the nearest
      {"a negative card back", SettingWith("\"visualCardBacksSet\":-1"),
       [](const GameSettings& s) { EXPECT_EQ(s.visualCardBacksSet, 0); }},
      {"a face set that does not exist", SettingWith("\"visualCardFacesSet\":9"),
       [](const GameSettings& s) { EXPECT_EQ(s.visualCardFacesSet, 1); }},
      {"a background that does not exist", SettingWith("\"visualPlayBackgroundSet\":5"),
       [](const GameSettings& s) { EXPECT_EQ(s.visualPlayBackgroundSet, 4); }},
      {"a card back of 99", SettingWith("\"visualCardBacksSet\":99"),
       [](const GameSettings& s) { EXPECT_EQ(s.visualCardBacksSet, 4); }},
      {"a negative recycle count", SettingWith("\"countDeckTurn\":-3"),
       [](const GameSettings& s) { EXPECT_EQ(s.countDeckTurn, 1); }},
      {"a dance figure past the cycle", SettingWith("\"danceCurrentCounter\":31"),
       [](const GameSettings& s) { EXPECT_EQ(s.danceCurrentCounter, 0); }},
      {"an absurd carried score", SettingWith("\"scoreComulativeVegasOne\":2000000000"),
       [](const GameSettings& s) { EXPECT_EQ(s.scoreComulativeVegasOne, 0); }},
      {"two scoring modes at once", SettingWith("\"isVegasSet\":true"),
       [](const GameSettings& s) { EXPECT_TRUE(s.isStandardSet && !s.isVegasSet && !s.isCumulativeVegasSet); }},
      {"no scoring mode", SettingWith("\"isStandardSet\":false"),
       [](const GameSettings& s) { EXPECT_TRUE(s.isStandardSet); }},
  };
  for (const SettingCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::KeyValueStore store;
    store.SetString("Setting", c.stored);
    GameSettings s = GameSettings::Authored();
    // Portrait is not the LandSpace expected for an orientation of 7, so that case cannot pass on
    // an untouched value. The 1 below is what the negative recycle count is expected to read as,
    // where the authored value is 0.
    s.orientationType = OrientationType::Portrait;
    s.countDeckTurn = 1;
    s.isHandSet = true;
    platform::LogCapture log;
    PlayerPrefAPI(store, s).Get();
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
    c.expect(s);
  }
  // A stored value of another type than text reads like text that is not a record.
  platform::KeyValueStore store;
  store.SetInt("Setting", 5);
  GameSettings s = GameSettings::Authored();
  platform::LogCapture log;
  PlayerPrefAPI(store, s).Get();
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
}

// A "StatsGame" record with one member replaced by `json` (the text of the wrapped array).
std::string StatsWith(const std::string& member, const std::string& json) {
  StatsData data;
  // Every statistic starts with the same six values, so a sound one reads 6 for game type 5,
  // whichever statistic is looked at.
  for (int t = 0; t < STATS_TYPE_COUNT; ++t) data.Member(t) = R"({"private_ad":[1,2,3,4,5,6]})";
  std::string text = platform::ToJson(data);
  const std::string key = "\"" + member + "\":";
  // at lands on the opening quote of the inner text, just after the member's colon.
  std::size_t at = text.find(key) + key.size();
  // The inner text is JSON inside a JSON string and ends in a brace and a quote. Both are cut out
  // with it, so the json argument must bring its own outer quotes.
  std::size_t end = text.find("}\"", at) + 2;
  return text.replace(at, end - at, json);
}

// Found by attacking the game: one damaged byte or a value of the wrong type wiped all nine
// statistics. The damaged record is kept aside as found, and every value that still reads is kept.
TEST(DamagedStorage, ADamagedStatisticsRecordIsKeptAsideAndEveryValueThatReadsIsKept) {
  const std::string sound = StatsWith("topScoreData", R"("{\"private_ad\":[1,2,3,4,5,6]}")");
  std::string flipped = sound;
  flipped[flipped.find("topScoreData") - 2] = '#';  // the comma before the member: the record no longer parses
  // store is a function rather than a text so that a case can also put an int under the key.
  struct Case {
    const char* name;
    std::function<void(platform::KeyValueStore&)> store;
    StatsSettings::Values topScore;  // what topScore reads afterwards
    int played5;                     // gamesPlayed of game type 5 (6 in the sound record)
  };
  const StatsSettings::Values none{};
  // What can be saved depends on where the damage lies. Where the outer text yields nothing, all
  // is zero. With only the comma broken, both checked statistics still read in full. Inside an
  // array, a missing, negative or non-number entry reads 0 and a seventh is ignored, so
  // [1,-2,3,4,5,6] gives 1, 0, 3, 4, 5, 6. An unreadable inner text loses topScore but not
  // gamesPlayed.
  const Case cases[] = {
      {"not JSON", [](auto& s) { s.SetString("StatsGame", "{\"movesData\":"); }, none, 0},
      {"not an object", [](auto& s) { s.SetString("StatsGame", "\"text\""); }, none, 0},
      {"a value that is not text", [](auto& s) { s.SetInt("StatsGame", 5); }, none, 0},
      {"one byte flipped between members", [&](auto& s) { s.SetString("StatsGame", flipped); }, {1, 2, 3, 4, 5, 6}, 6},
      {"an array of five",
       [](auto& s) { s.SetString("StatsGame", StatsWith("topScoreData", R"("{\"private_ad\":[1,2,3,4,5]}")")); },
       {1, 2, 3, 4, 5, 0},
       6},
      {"an array of seven",
       [](auto& s) { s.SetString("StatsGame", StatsWith("topScoreData", R"("{\"private_ad\":[1,2,3,4,5,6,7]}")")); },
       {1, 2, 3, 4, 5, 6},
       6},
      {"a negative count",
       [](auto& s) { s.SetString("StatsGame", StatsWith("topScoreData", R"("{\"private_ad\":[1,-2,3,4,5,6]}")")); },
       {1, 0, 3, 4, 5, 6},
       6},
      {"a value of the wrong type",
       [](auto& s) { s.SetString("StatsGame", StatsWith("topScoreData", R"("{\"private_ad\":[\"a\",2,3,4,5,6]}")")); },
       {0, 2, 3, 4, 5, 6},
       6},
      {"an inner text that is not JSON",
       [](auto& s) { s.SetString("StatsGame", StatsWith("topScoreData", R"("[[[")")); }, none, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFixture f;
    c.store(f.store);
    // Taken before Load, so the copy set aside is compared with what the store held at the start.
    // An int gives the fallback text, and then only the copy's presence is checked.
    const std::string found = f.store.GetString("StatsGame", "<not text>");
    platform::LogCapture log;
    f.stats->Load();
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
    EXPECT_TRUE(f.store.HasKey("StatsGameDamaged-1")) << "the damaged record is kept aside";
    if (found != "<not text>") {
      EXPECT_EQ(f.store.GetString("StatsGameDamaged-1"), found);
    }
    EXPECT_EQ(f.stats->Get(StatsType::topScore), c.topScore);
    EXPECT_EQ(f.stats->Get(StatsType::gamesPlayed, 5), c.played5) << "sound statistics are kept";
    // Reloaded first puts -777 into memory, so equal values can only come from the store.
    EXPECT_EQ(f.Reloaded().Get(StatsType::topScore), c.topScore) << "what was kept is stored again";
  }
  GameFixture f;
  // Out of range means 0 here, not the nearest bound: 250 for game type 2 is not cut to 100.
  f.store.SetString("StatsGame", StatsWith("winRateData", R"("{\"private_ad\":[0,0,250,0,0,0]}")"));
  platform::LogCapture log;
  f.stats->Load();
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1) << "a win rate above 100";
  EXPECT_EQ(f.stats->Get(StatsType::winRate, 2), 0);
}

TEST(DamagedStorage, DamagedSavedGameValuesReadAsNoSavedGameWithOneWarning) {
  struct Case {
    const char* name;
    const char* key;
    std::string stored;
  };
  // Card 7 is valid on its own; the damage in the case that uses it is that piles -105 and -106
  // both hold it.
  const std::string card = R"({"id":7,"bestPlaceId":0,"parentID":0,"isOpen":true})";
  // One bad entry costs the whole value: the result is no layout, an empty click log or default
  // counters, rather than a partly read game. A negative time or move count is refused, while a
  // negative score is legal and so has no case here.
  const Case cases[] = {
      {"layout not JSON", "DataInMatch", "{\"private_ad\":[{"},
      {"layout not a wrapper", "DataInMatch", "[]"},
      {"layout of the wrong type", "DataInMatch", R"({"private_ad":[{"id":"-105"}]})"},
      {"an unknown pile", "DataInMatch", R"({"private_ad":[{"id":-112,"dataCardResumes":[]}]})"},
      {"a card id of 53", "DataInMatch", R"({"private_ad":[{"id":-105,"dataCardResumes":[{"id":53}]}]})"},
      {"a card saved twice", "DataInMatch",
       R"({"private_ad":[{"id":-105,"dataCardResumes":[)" + card + "]},{\"id\":-106,\"dataCardResumes\":[" + card +
           "]}]}"},
      {"click log not JSON", "ClickCard", "{\"id\":0,"},
      {"click log of the wrong type", "ClickCard", R"({"id":0,"dataCardResumes":{}})"},
      {"a step with an impossible card", "ClickCard",
       R"({"id":0,"dataCardResumes":[{"id":60,"bestPlaceId":-101,"parentID":-105,"isOpen":false}]})"},
      {"a step to the stock holder", "ClickCard",
       R"({"id":0,"dataCardResumes":[{"id":6,"bestPlaceId":-100,"parentID":-105,"isOpen":false}]})"},
      {"counters not JSON", "StatusInMatch", "score=5"},
      {"counters of the wrong type", "StatusInMatch", R"({"score":1.5,"timer":3,"move":2})"},
      {"a negative time", "StatusInMatch", R"({"score":5,"timer":-3,"move":2})"},
      {"a negative move count", "StatusInMatch", R"({"score":5,"timer":3,"move":-2})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::LogCapture log;
    // A std::string, so that == below compares the text and not two pointers.
    const std::string key = c.key;
    if (key == "DataInMatch") {
      EXPECT_FALSE(SavedGameReader::ReadLayout(c.stored).has_value());
    } else if (key == "ClickCard") {
      EXPECT_TRUE(SavedGameReader::ReadClickLog(c.stored).dataCardResumes.empty());
    } else {
      EXPECT_EQ(SavedGameReader::ReadStatus(c.stored), StatusInMatch{});
    }
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, c.key));
  }
  // No saved game at all is not a fault.
  platform::LogCapture log;
  EXPECT_FALSE(SavedGameReader::ReadLayout("").has_value());
  EXPECT_TRUE(SavedGameReader::ReadClickLog("").dataCardResumes.empty());
  EXPECT_EQ(SavedGameReader::ReadStatus(""), StatusInMatch{});
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0);
}

TEST(DamagedStorage, ADamagedCalendarStartIsMadeAgain) {
  for (const char* stored : {"2024:2", "a:b:c", "", "2024:2:15:1"}) {
    SCOPED_TRACE(stored);
    // Declared before the device, so the folder is destroyed after it.
    TempFolder folder;
    platform::DeviceOptions options;
    options.dataFolder = folder.Path();
    platform::Device device(options);
    // The fixed day makes the result predictable: the new start is one month before today, so 15
    // March 2024 gives 2024:2:15 and a startMonth of 2.
    device.GetClock().SetToday(
        std::chrono::year_month_day{std::chrono::year{2024}, std::chrono::month{3}, std::chrono::day{15}});
    platform::KeyValueStore store;
    store.SetString("StartCallendarDate", stored);
    GameSettings s = GameSettings::Authored();
    platform::LogCapture log;
    GameProgress(store, s, device).InitCalendarPref();
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
    EXPECT_EQ(store.GetString("StartCallendarDate"), "2024:2:15");
    EXPECT_EQ(s.startMonth, 2);
  }
}

}  // namespace
}  // namespace solitaire::test
