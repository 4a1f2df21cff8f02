// The winnability note on the real table: judged after the deal, after every move and after an undo,
// shown beside the mode label, gone with the setting off; a table that cannot be won says so.
#include <chrono>
#include <thread>

#include "hud/HUDController.h"
#include "tests/game/TableFixture.h"

namespace solitaire::test {
namespace {

using testsupport::DumpState;

// Runs frames until the judge has answered the table at rest (the search runs on its own thread, in
// real time, whatever the game's clock does). Fails after 20 s of real time.
DumpState Judged(TableSession& table) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (;;) {
    table.Run("frames 2");
    DumpState state = table.Dump();
    if (state.String("winnability/state") != "running") return state;
    if (std::chrono::steady_clock::now() > until) {
      ADD_FAILURE() << "no judgement within 20 s";
      return state;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

std::string Shown(TableSession& table) {
  HUDController* hud = table.App().Instances().Find<HUDController>();
  return hud ? hud->Winnability() : "(no HUD)";
}

TEST(TableWinnability, IsJudgedAfterTheDealEveryMoveAndAnUndo) {
  TableSession table(FreshDir("winnable"), 11);
  table.Run("wait 2.5");
  table.Run("settle");
  DumpState dealt = Judged(table);
  ASSERT_EQ(dealt.String("winnability/state"), "winnable") << "a deal of the winning list";
  EXPECT_EQ(Shown(table), "Winnable");
  const std::string dealtPosition = dealt.String("winnability/position");

  table.Run("tap-card -100");
  table.Run("settle");
  DumpState moved = Judged(table);
  EXPECT_NE(moved.String("winnability/position"), dealtPosition) << "the table after the move was judged";

  table.Manager().OnUndoPressed();
  table.Run("settle");
  DumpState undone = Judged(table);
  EXPECT_EQ(undone.String("winnability/position"), dealtPosition) << "the undo brought the dealt table back";
  EXPECT_EQ(undone.String("winnability/state"), "winnable");
}

TEST(TableWinnability, TheSettingOffShowsNothingAndOnJudgesAgain) {
  TableSession table(FreshDir("winnability-off"), 11);
  table.Run("wait 2.5");
  table.Run("settle");
  ASSERT_EQ(Judged(table).String("winnability/state"), "winnable");
  table.Settings().isWinnabilitySet = false;
  table.Run("frames 1");
  EXPECT_EQ(table.Dump().String("winnability/state"), "off");
  EXPECT_EQ(Shown(table), "");
  table.Settings().isWinnabilitySet = true;
  EXPECT_EQ(Judged(table).String("winnability/state"), "winnable");
  EXPECT_EQ(Shown(table), "Winnable");
}

// With no turn of the stock allowed (cumulative Vegas) and three cards a draw, most deals are lost from
// the start; the note says so, and the table plays on.
TEST(TableWinnability, ATableThatCannotBeWonSaysSo) {
  TableSession table(FreshDir("lost"), 11);
  table.Run("wait 2.5");
  table.Run("settle");
  GameSettings& settings = table.Settings();
  settings.isOneCardSet = false;
  settings.isStandardSet = false;
  settings.isCumulativeVegasSet = true;
  bool sawLost = false;
  for (int deal = 0; deal < 8 && !sawLost; ++deal) {
    table.Manager().OnNewGame();
    table.Run("wait 2.5");
    table.Run("settle");
    DumpState state = Judged(table);
    if (state.String("winnability/state") == "cannot be won") {
      sawLost = true;
      EXPECT_EQ(Shown(table), "Cannot be won");
    }
  }
  EXPECT_TRUE(sawLost) << "eight deals without a stock turn, none of them lost";
}

}  // namespace
}  // namespace solitaire::test
