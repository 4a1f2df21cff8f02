// The end of a game on the table: the deal's stored solution played through real drags and taps
// wins; auto-complete finishes a game whatever the tap-to-move setting; the solution replay ends in
// its dialog without a win; input during the deal and during a move in flight changes nothing it
// should not.
#include "game/PlayerPrefAPI.h"
#include "screens/PopUpManager.h"
#include "tests/game/TableFixture.h"

namespace solitaire::test {
namespace {

using testsupport::DumpState;

// Plays the deal's solution through the driver, as a player would, until `stop` says so.
void PlaySolutionCheckingEachStep(TableSession& table, const std::function<bool()>& stop) {
  for (const ContractCommand& step : table.Manager().GetSolitaire()->GetSolution()) {
    if (stop()) return;
    using State = ContractCommand::State;
    if (step.action == State::Move) {
      table.Run("drag-card " + std::to_string(step.idFrom) + " " + std::to_string(step.idTo));
    } else if (step.action == State::ShiftDeckOnece || step.action == State::ShiftDeckTwice ||
               step.action == State::ShiftDeckThird || step.action == State::ReverseDeck) {
      table.Run("tap-card -100");
    } else {
      continue;
    }
    table.Run("wait 0.35");
    ASSERT_EQ(TableSession::Disagreement(table.TableState()), "");
  }
}

TEST(TableEnd, TheStoredSolutionPlayedByHandWinsAndTheWinIsRecorded) {
  TableSession table(FreshDir("win"), 21);
  table.Run("wait 2.5");
  PlaySolutionCheckingEachStep(table, [] { return false; });
  table.Run("wait 1");
  // Read from the objects: the HUD's own dump section does not survive its hidden layout yet.
  EXPECT_TRUE(table.Manager().GetManagerLogic().isGameWin);
  for (CardItem* holder : table.View().foundationStacks) EXPECT_EQ(holder->getChildCardsList().size(), 13u);
  EXPECT_EQ(PlayerPrefAPI::Current().LoadDataInMatch(), "") << "a won game is never offered again";
  // Input after the win changes nothing.
  int depth = table.Manager().Executor().Count();
  table.Manager().OnUndoPressed();
  table.Manager().OnClickDeck();
  table.Run("frames 3");
  EXPECT_EQ(table.Manager().Executor().Count(), depth);
  // The win window, the card dance (a tap ends it), then the result window; its "New Game" deals
  // the next game.
  PopUpManager* popUps = PopUpManager::Instance(table.App());
  ASSERT_NE(popUps, nullptr);
  EXPECT_TRUE(popUps->AnyWindowOpen()) << "the win window";
  table.Run("wait 5");
  EXPECT_TRUE(table.Manager().Hud().DancePlaying()) << "the card dance";
  table.Run("tap 540 700");
  table.Run("frames 2");
  ASSERT_TRUE(popUps->AnyWindowOpen()) << "the result window";
  table.Run("tap-text New Game");
  table.Run("wait 3");
  DumpState state = table.Dump();
  EXPECT_FALSE(state.isGameWin);
  EXPECT_EQ(TableSession::Disagreement(state), "");
  EXPECT_EQ(state.ViewPile(-100).size(), 24u) << "a new deal";
  EXPECT_EQ(state.undoDepth, 0);
}

TEST(TableEnd, AutoCompleteFinishesTheGameEvenWithTapToMoveOff) {
  TableSession table(FreshDir("auto"), 22);
  table.Run("wait 2.5");
  table.Settings().isAutoTapMoveSet = false;
  PlaySolutionCheckingEachStep(table, [&table] { return table.Manager().IsRuleAprooveAutoComplete(); });
  ASSERT_TRUE(table.Manager().IsRuleAprooveAutoComplete());
  int before = table.TableState().undoDepth;
  table.Manager().AutoCompleteGame();
  table.Run("wait 20");
  DumpState state = table.TableState();
  EXPECT_EQ(TableSession::Disagreement(state), "");
  EXPECT_TRUE(state.isGameWin);
  EXPECT_GT(state.undoDepth, before) << "each auto move is an ordinary undoable move";
  EXPECT_FALSE(table.Manager().AutoCompleteRunning()) << "the passes end with the tableau";
}

TEST(TableEnd, TheSolutionReplayEndsInItsDialogWithoutAWin) {
  TableSession table(FreshDir("solution"), 23);
  table.Run("wait 2.5");
  table.Run("tap-card -100");
  table.Run("wait 0.5");
  table.Manager().OnSolutionPressed();
  std::size_t steps = table.Manager().GetSolitaire()->GetSolution().size();
  table.Run("wait " + std::to_string(4 + static_cast<int>(steps) * 10 / 45 + 2));
  DumpState state = table.Dump();
  EXPECT_EQ(TableSession::Disagreement(state), "");
  EXPECT_FALSE(state.isGameWin);
  for (int holder : {-101, -102, -103, -104}) EXPECT_EQ(state.ViewPile(holder).size(), 13u);
  if (PopUpManager* popUps = PopUpManager::Instance(table.App())) {
    EXPECT_TRUE(popUps->AnyWindowOpen()) << "the end-of-replay dialog is open";
  }
  // Player input during the replay's end changes nothing.
  int depth = state.undoDepth;
  table.Run("tap-card -100");
  table.Run("frames 3");
  EXPECT_EQ(table.Dump().undoDepth, depth);
}

TEST(TableEnd, TapsDuringTheDealAndAMoveUndoneInFlightLeaveEveryCardInItsPlace) {
  TableSession table(FreshDir("flight"), 24);
  table.Run("frames 2");
  // During the deal: drags, refused (a tap lands the deal at once: SceneFlow's tests).
  for (int i = 0; i < 10; ++i) table.Run("drag 100 400 900 900 0.05");
  table.Run("wait 2.5");
  DumpState state = table.Dump();
  EXPECT_EQ(TableSession::Disagreement(state), "");
  EXPECT_EQ(state.undoDepth, 0);
  EXPECT_EQ(state.ViewPile(-100).size(), 24u);
  // A draw undone at once, three times over, while the cards travel.
  for (int i = 0; i < 3; ++i) {
    table.Run("tap-card -100");
    table.Manager().OnUndoPressed();
    table.Run("frames 1");
    ASSERT_EQ(TableSession::Disagreement(table.Dump()), "");
  }
  table.Run("wait 1");
  state = table.Dump();
  EXPECT_EQ(state.ViewPile(-300).size(), 0u);
  EXPECT_FALSE(state.viewAnimating);
  for (const auto& [id, card] : table.View().Registry()) {
    if (!card->isRoot && card->parentCard) {
      EXPECT_TRUE(LiesAt(card->GetNode().LocalPosition(), table.View().GetOffset(card->parentCard))) << "card " << id;
    }
  }
}

}  // namespace
}  // namespace solitaire::test
