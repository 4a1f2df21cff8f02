// Statistics storage and the statistics of one game: the set and add rules, reset, the first start,
// won games with their best values, and the streaks, lost games included.

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tests/game/GameFixture.h"

namespace solitaire::test {
namespace {

// Starting from 40, an update with 7 gives 47 where the statistic adds and 7 where it replaces.
// The top score also drops to 7, because UpdateStats does not compare: keeping the better value is
// left to the caller.
TEST(Statistics, UpdatesReplaceOrAddByStatisticAndAreStoredAtOnce) {
  struct Case {
    StatsType type;
    int expected;  // from 40, updated with 7
  };
  const Case cases[] = {{StatsType::moves, 7},
                        {StatsType::topScore, 7},
                        {StatsType::gamesPlayed, 47},
                        {StatsType::gamesWon, 47},
                        {StatsType::winRate, 7},
                        {StatsType::shortestTime, 7},
                        {StatsType::currentWinningStreak, 47},
                        {StatsType::currentLosingStreak, 47},
                        {StatsType::maxWinningStreak, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    GameFixture f;
    // Set only in memory, so the value that Reloaded finds below must have been stored by the
    // update itself.
    f.stats->SetInMemory(3, c.type, 40);
    f.stats->UpdateStats(3, c.type, 7);
    EXPECT_EQ(f.stats->Get(c.type, 3), c.expected);
    EXPECT_EQ(f.Reloaded().Get(c.type, 3), c.expected) << "written to the store by the update";
    EXPECT_EQ(f.stats->Get(c.type, 2), StatsSettings::InitialValue(c.type)) << "other game types untouched";
  }
}

// Tries the nearest index on each side of the valid range 0 to 5. Each refused update logs one
// error, and the stored text must stay the same to the last character.
TEST(Statistics, AGameTypeOutsideZeroToFiveChangesNothing) {
  GameFixture f;
  const std::string before = f.store.GetString("StatsGame");
  platform::LogCapture log;
  f.stats->UpdateStats(6, StatsType::gamesPlayed, 1);
  f.stats->UpdateStats(-1, StatsType::topScore, 1);
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 2);
  EXPECT_EQ(f.store.GetString("StatsGame"), before);
}

TEST(Statistics, AFirstStartStoresResetStatisticsAndAResetClearsEverything) {
  GameFixture f;
  EXPECT_TRUE(f.store.HasKey("StatsGame")) << "a missing record is stored reset at once";
  // Every statistic of every game type gets 12, which is no reset value, and is saved, so the
  // reset has to overwrite both the memory and the store.
  for (StatsType type : GameFixture::AllStats())
    for (int i = 0; i < StatsSettings::COUNT_GAME_TYPE; ++i) f.stats->SetInMemory(i, type, 12);
  f.stats->Save();
  f.stats->ResetAllStats();
  for (StatsType type : GameFixture::AllStats()) {
    SCOPED_TRACE(static_cast<int>(type));
    StatsSettings::Values expected;
    // The fewest moves start high, so that the first win comes in below them; the rest start at 0.
    expected.fill(type == StatsType::moves ? 9999 : 0);
    EXPECT_EQ(f.Reloaded().Get(type), expected);
  }
  f.store.SetString("StatsGame", "");
  // This 5 would still be there if Load kept what was in memory.
  f.stats->SetInMemory(0, StatsType::gamesWon, 5);
  f.stats->Load();
  EXPECT_EQ(f.stats->Get(StatsType::gamesWon, 0), 0) << "an empty value starts from reset statistics";
}

// The arguments are score, time and moves, and each is compared with its own best. The second win
// is worse in score (90 against 120) and time (200 against 125) but better in moves (70 against
// 80), so only the moves change while the win count still rises.
TEST(Statistics, AWonGameRecordsItsBestValues) {
  GameFixture f;
  SetMode(f.settings, Mode::Vegas, false);  // game type 3
  f.logic.InitScoring();
  f.logic.SetStatsScoreAndTime(120, 125, 80);
  EXPECT_EQ(f.stats->Get(StatsType::gamesWon, 3), 1);
  EXPECT_EQ(f.stats->Get(StatsType::topScore, 3), 120);
  EXPECT_EQ(f.stats->Get(StatsType::shortestTime, 3), 125);
  EXPECT_EQ(f.stats->Get(StatsType::moves, 3), 80);
  f.logic.SetStatsScoreAndTime(90, 200, 70);
  EXPECT_EQ(f.stats->Get(StatsType::gamesWon, 3), 2);
  EXPECT_EQ(f.stats->Get(StatsType::topScore, 3), 120) << "a lower score keeps the best";
  EXPECT_EQ(f.stats->Get(StatsType::shortestTime, 3), 125) << "a slower win keeps the best time";
  EXPECT_EQ(f.stats->Get(StatsType::moves, 3), 70) << "fewer moves replace the best";
  EXPECT_EQ(f.Reloaded().Get(StatsType::moves, 3), 70);
  // A stored 0 means no value yet, also for the fewest moves.
  f.stats->UpdateStats(3, StatsType::moves, 0);
  // As a plain minimum 150 would lose against the stored 0, so the zero has to be treated
  // specially for the win to be recorded.
  f.logic.SetStatsScoreAndTime(10, 300, 150);
  EXPECT_EQ(f.stats->Get(StatsType::moves, 3), 150);
  EXPECT_EQ(f.stats->Get(StatsType::gamesWon, 1), 0);
}

// Plays win, win, loss, loss, win, win, win, which makes seven games and a longest winning streak
// of three. Each game is dealt anew, and the new deal must also clear the win flag of the previous
// game, or the loss after two wins would not be counted.
TEST(Statistics, StreaksFollowWinsAndLostGames) {
  GameFixture f;  // standard, draw three: game type 1
  auto play = [&](bool win) {
    f.logic.InitScoring();
    // A game has to be started to count: leaving an untouched deal records no loss.
    f.logic.StartCountGame();
    if (win) {
      f.logic.isGameWin = true;
      f.logic.SetStopStatsAndSetting();
      f.logic.SetStatsStreak();
    } else {
      EXPECT_TRUE(f.logic.RecordGameLeft());
    }
  };
  play(true);
  play(true);
  play(false);
  EXPECT_EQ(f.stats->Get(StatsType::currentWinningStreak, 1), 0);
  EXPECT_EQ(f.stats->Get(StatsType::currentLosingStreak, 1), 1);
  EXPECT_EQ(f.stats->Get(StatsType::maxWinningStreak, 1), 2);
  // An update adds to a streak, so an update with 0 would leave it as it was. The return to zero
  // is therefore checked in the store as well as in memory.
  EXPECT_EQ(f.Reloaded().Get(StatsType::currentWinningStreak, 1), 0) << "the ended streak is stored too";
  play(false);
  play(true);
  EXPECT_EQ(f.stats->Get(StatsType::currentLosingStreak, 1), 0);
  EXPECT_EQ(f.Reloaded().Get(StatsType::currentLosingStreak, 1), 0) << "the ended streak is stored too";
  EXPECT_EQ(f.stats->Get(StatsType::currentWinningStreak, 1), 1);
  // The new streak is only 1 long, so the best of 2 stands until two more wins bring the streak to
  // 3.
  EXPECT_EQ(f.stats->Get(StatsType::maxWinningStreak, 1), 2);
  play(true);
  play(true);
  EXPECT_EQ(f.stats->Get(StatsType::maxWinningStreak, 1), 3);
  EXPECT_EQ(f.stats->Get(StatsType::gamesPlayed, 1), 7);
  EXPECT_TRUE(f.settings.isGameWon);
}

TEST(Statistics, OnlyAStartedUnwonGameCountsAsLostAndOnlyOnce) {
  struct Case {
    const char* name;
    bool started;
    bool won;
    int leaves;
    int losses;
  };
  const Case cases[] = {{"untouched deal", false, false, 1, 0},
                        {"started and left", true, false, 1, 1},
                        {"left twice before the next deal", true, false, 2, 1},
                        {"won", true, true, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFixture f;
    f.logic.InitScoring();
    // A running streak of 4 shows both outcomes: a counted loss sets it to 0, and a game that does
    // not count leaves it at 4.
    f.stats->SetInMemory(1, StatsType::currentWinningStreak, 4);
    if (c.started) f.logic.StartCountGame();
    f.logic.isGameWin = c.won;
    for (int i = 0; i < c.leaves; ++i) f.logic.RecordGameLeft();
    EXPECT_EQ(f.stats->Get(StatsType::currentLosingStreak, 1), c.losses);
    EXPECT_EQ(f.stats->Get(StatsType::currentWinningStreak, 1), c.losses ? 0 : 4);
  }
  // The next deal may be lost again.
  GameFixture f;
  // InitScoring makes a loss countable again, so two games that are each dealt, started and left
  // give a losing streak of 2.
  for (int game = 0; game < 2; ++game) {
    f.logic.InitScoring();
    f.logic.StartCountGame();
    f.logic.RecordGameLeft();
  }
  EXPECT_EQ(f.stats->Get(StatsType::currentLosingStreak, 1), 2);
}

TEST(Statistics, TheRecordIsTheScenesSingleInstance) {
  platform::App app;
  // EXPECT_THROW checks only the type of the exception. The inner try compares the message,
  // trailing space included, and throws the exception on so that the outer check still sees it.
  EXPECT_THROW(
      {
        try {
          StatsSettings::Instance(app);
        } catch (const std::logic_error& e) {
          EXPECT_STREQ(e.what(), "StatsSetting Not In Hierarchy ");
          throw;
        }
      },
      std::logic_error);
  StatsSettings* placed = app.GetWorld().CreateNode("Stats")->AddComponent<StatsSettings>();
  EXPECT_EQ(&StatsSettings::Instance(app), placed);
  StatsSettings* second = app.GetWorld().CreateNode("More stats")->AddComponent<StatsSettings>();
  // No frame has been stepped, so the second record must mark itself for removal while it is being
  // added, and the first one stays the instance.
  EXPECT_TRUE(second->IsDestroying()) << "a second record removes itself";
  EXPECT_EQ(&StatsSettings::Instance(app), placed);
}

}  // namespace
}  // namespace solitaire::test
