// The stored JSON forms, one golden string per record: members in declaration order, compact, the
// private_ad wrapper around lists stored on their own.

#include <gtest/gtest.h>

#include "game/ContinueModeGame.h"
#include "game/PlayerPrefAPI.h"
#include "game/SavedGameReader.h"
#include "platform/json/JsonWriter.h"
#include "tests/game/GameFixture.h"

namespace solitaire::test {
namespace {

// The strings are compared byte for byte, so a renamed or reordered member fails here even if the
// reader would still take it.
TEST(RecordForms, SavedGameRecordsHaveTheirExactStoredForms) {
  DataCardResume step{12, -103, 25, true};
  EXPECT_EQ(platform::ToJson(step), R"({"id":12,"bestPlaceId":-103,"parentID":25,"isOpen":true})");

  // These two entries stand for deck actions, not for a moved card: -99 in both id and bestPlaceId
  // makes ShiftDeck true, and zeros with isOpen false make TurnDeck true.
  DataCardResumeGroup clickLog{0, {{-99, -99, 3, false}, {0, 0, 0, false}}};
  EXPECT_EQ(SavedGameReader::ClickLogJson(clickLog),
            R"({"id":0,"dataCardResumes":[{"id":-99,"bestPlaceId":-99,"parentID":3,"isOpen":false},)"
            R"({"id":0,"bestPlaceId":0,"parentID":0,"isOpen":false}]})");
  EXPECT_TRUE(clickLog.dataCardResumes[0].ShiftDeck());
  EXPECT_TRUE(clickLog.dataCardResumes[1].TurnDeck());

  // The layout is a bare list, so its stored form needs the private_ad wrapper. The empty pile
  // -300 stays in it with an empty array.
  std::vector<DataCardResumeGroup> layout = {{-105, {{7, 0, 0, true}}}, {-300, {}}};
  EXPECT_EQ(SavedGameReader::LayoutJson(layout),
            R"({"private_ad":[{"id":-105,"dataCardResumes":[{"id":7,"bestPlaceId":0,"parentID":0,"isOpen":true}]},)"
            R"({"id":-300,"dataCardResumes":[]}]})");

  EXPECT_EQ(SavedGameReader::StatusJson(StatusInMatch{-40, 125, 80}), R"({"score":-40,"timer":125,"move":80})");

  // Each reads back as written.
  EXPECT_EQ(SavedGameReader::ReadClickLog(SavedGameReader::ClickLogJson(clickLog)), clickLog);
  EXPECT_EQ(SavedGameReader::ReadLayout(SavedGameReader::LayoutJson(layout)), layout);
  // The parentheses around StatusInMatch keep the preprocessor from splitting the macro's
  // arguments at the commas inside the braces.
  EXPECT_EQ(SavedGameReader::ReadStatus(R"({"score":-40,"timer":125,"move":80})"), (StatusInMatch{-40, 125, 80}));
}

TEST(RecordForms, TheInterruptedGamesDealReadsOnlyWhenItsTextsAreThere) {
  // Only the first four members are given. draw and scoring then show their defaults of -1 and
  // countDeckTurn its 0 in the text below.
  const SavedDeal deal{"1:1:0:1", "3:0:0", {14, 27}, {}};
  const std::string stored = ContinueModeGame::SavedDealJson(deal);
  EXPECT_EQ(
      stored,
      R"({"data1":"1:1:0:1","data2":"3:0:0","thron":[14,27],"community":[],"draw":-1,"scoring":-1,"countDeckTurn":0})");
  auto back = ContinueModeGame::ParseSavedDeal(stored);
  // ASSERT stops the test here on failure, since the next line dereferences back.
  ASSERT_TRUE(back);
  EXPECT_EQ(back->thron, deal.thron);

  struct Case {
    const char* text;
    bool reads;
  };
  // data1 and data2 must both be there as text. The lists may be absent, but one that is present
  // has to be an array of numbers: 5 and ["x"] each make the whole deal unreadable.
  const Case cases[] = {
      {R"({"data1":"1:1:0:1","data2":"3:0:0"})", true},  // the credit lists may be missing
      {R"({"data2":"3:0:0"})", false},
      {R"({"data1":"1:1:0:1"})", false},
      {R"({"data1":7,"data2":"3:0:0"})", false},
      {R"({"data1":"1:1:0:1","data2":"3:0:0","thron":5})", false},
      {R"({"data1":"1:1:0:1","data2":"3:0:0","community":["x"]})", false},
      {R"(["data1"])", false},
      {"not json", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ContinueModeGame::ParseSavedDeal(c.text).has_value(), c.reads);
  }
}

TEST(RecordForms, TheSettingsRecordOfTheFirstStartValues) {
  GameSettings settings = GameSettings::Authored();
  // Filled in by hand, because these two texts are what data1 and data2 of the record carry.
  settings.calendarData = {"1:1:0:1", "3:0:0"};
  // The stored key isComulativeVegasSet is spelled differently from the field
  // isCumulativeVegasSet; a changed key would no longer match records already stored.
  EXPECT_EQ(platform::ToJson(PrefMainData{PlayerPrefAPI::ToRecord(settings)}),
            R"({"settings":{"isSoundSet":true,"isStandardSet":true,"isVegasSet":false,"isComulativeVegasSet":false,)"
            R"("isOneCardSet":false,"isAutoTapMoveSet":true,"isAutoHintSet":true,"isHandSet":false,"isScoreSet":true,)"
            R"("isMoveTimeSet":true,"isEffectSet":true,"isAutoCompleteSet":true,"isCongratsScreenSet":true,)"
            R"("isWinnabilitySet":true,)"
            R"("visualPlayBackgroundSet":0,"visualCardBacksSet":0,"visualCardFacesSet":1,"orientationType":0,)"
            R"("data1":"1:1:0:1","data2":"3:0:0","scoreComulativeVegasOne":0,"scoreComulativeVegasThree":0,)"
            R"("countDeckTurn":0,"moves":"","topScore":"","gamesPlayed":"","gamesWon":"","winRate":"",)"
            R"("shortestTime":"","currentWinningStreak":"","currentLosingStreak":"","maxWinningStreak":"",)"
            R"("danceCurrentCounter":0}})");
}

TEST(RecordForms, TheStatisticsRecordAfterAReset) {
  GameFixture f;
  // ResetAllStats writes the record itself: the string is read from the store with no Save in
  // between. The moves go to 9999 and the other statistics to 0.
  f.stats->ResetAllStats();
  // The backslashes are part of the stored text, as each statistic is a JSON text inside a JSON
  // string.
  const std::string zeros = R"(\"private_ad\":[0,0,0,0,0,0])";
  EXPECT_EQ(f.store.GetString("StatsGame"), R"({"movesData":"{\"private_ad\":[9999,9999,9999,9999,9999,9999]}",)"
                                            R"("topScoreData":"{)" +
                                                zeros + R"(}","gamesPlayedData":"{)" + zeros +
                                                R"(}",)"
                                                R"("gamesWonData":"{)" +
                                                zeros + R"(}","winRateData":"{)" + zeros +
                                                R"(}",)"
                                                R"("shortestTimeData":"{)" +
                                                zeros + R"(}","currentWinningStreakData":"{)" + zeros +
                                                R"(}",)"
                                                R"("currentLosingStreakData":"{)" +
                                                zeros + R"(}","maxWinningStreakData":"{)" + zeros + R"(}"})");
}

}  // namespace
}  // namespace solitaire::test
