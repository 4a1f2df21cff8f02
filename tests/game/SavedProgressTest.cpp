// Nothing a player has is lost: the saved game and the statistics through resumes, restarts, a win
// and a full disk, played in-process through the driver. A full disk is the store layer's seam: the
// game's store files under the data folder refuse every write.
#include "engine/Solitaire.h"
#include "game/StatsSettings.h"
#include "game/StorageNotice.h"
#include "platform/core/Log.h"
#include "platform/storage/StoreFaults.h"
#include "tests/game/TableFixture.h"

namespace solitaire::test {
namespace {

using testsupport::DumpState;
using State = ContractCommand::State;

bool IsFoundation(int id) { return id <= -101 && id >= -104; }

// Taps the stock until an open card can go home, then sends it there; its id (0 when none came).
int SendACardHome(TableSession& table) {
  for (int tries = 0; tries < 80; ++tries) {
    for (int id : TableSession::OpenCards(table.Dump())) {
      Solitaire* engine = table.Manager().GetSolitaire();
      if (engine->HasBetterPlace(id) && IsFoundation(engine->GetBetterPlace(id))) {
        table.Run("tap-card " + std::to_string(id));
        table.Run("wait 0.6");
        return id;
      }
    }
    table.Run("tap-card -100");
    table.Run("wait 0.4");
  }
  return 0;
}

int Played(TableSession& table) { return StatsSettings::Instance(table.App()).Get(StatsType::gamesPlayed, 1); }
int Won(TableSession& table) { return StatsSettings::Instance(table.App()).Get(StatsType::gamesWon, 1); }

// Found by breaking the code: the resumed undo history carried no points and no credit marks, so an
// undo after a resume kept the points and the same card sent home again scored a second time.
TEST(SavedProgress, AResumedCreditedMoveUndoneAndMadeAgainScoresAsWithoutTheResume) {
  std::filesystem::path dir = FreshDir("credit");
  int card = 0, scored = 0;
  {
    TableSession table(dir, 21);
    table.Run("wait 2.5");
    card = SendACardHome(table);
    ASSERT_NE(card, 0) << "no card could go home";
    scored = table.Dump().counters.score;
    ASSERT_GE(scored, 10);
    table.Kill();
  }
  TableSession table(dir, 22);
  table.Run("wait 2.5");
  ASSERT_EQ(table.Dump().counters.score, scored);
  table.Run("tap-node Undo");
  table.Run("wait 0.6");
  EXPECT_EQ(table.Dump().counters.score, scored - 10) << "the undo takes the foundation's points back";
  table.Run("tap-card " + std::to_string(card));
  table.Run("wait 0.6");
  DumpState again = table.Dump();
  EXPECT_EQ(again.counters.score, scored) << "sent home again it scores once";
  EXPECT_EQ(TableSession::Disagreement(again), "");
}

// Found by attacking the game: every resume counted the game as played once more.
TEST(SavedProgress, AResumedGameIsStartedAndCountedOnce) {
  std::filesystem::path dir = FreshDir("played");
  int played = 0;
  {
    TableSession table(dir, 31);
    table.Run("wait 2.5");
    table.Run("tap-card -100");
    table.Run("wait 0.6");
    played = Played(table);
    ASSERT_EQ(played, 1);
    table.Kill();
  }
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    TableSession table(dir, 40 + start);
    table.Run("wait 2.5");
    EXPECT_TRUE(table.Dump().isGameStarted);
    table.Run("tap-card -100");
    table.Run("wait 0.6");
    EXPECT_EQ(Played(table), played);
    table.Kill();
  }
}

// Found by attacking the game: leaving within half a second of the last card's landing lost the
// win (no win counted, the full foundations offered again, Undo un-winning them).
TEST(SavedProgress, TheWinIsRecordedWithThePlacementThatCompletesIt) {
  std::filesystem::path dir = FreshDir("win");
  {
    TableSession table(dir, 11);
    table.Run("wait 2.5");
    PlaySolution(table, [&] { return table.Manager().GetSolitaire()->IsComplete(); });
    ASSERT_TRUE(table.Manager().GetSolitaire()->IsComplete());
    // The frame the last card lands on, well within the half second before the win window.
    for (int i = 0; i < 60 && table.Dump().viewAnimating; ++i) table.Run("frames 1");
    EXPECT_EQ(Won(table), 1) << "recorded when the last card landed";
    EXPECT_TRUE(table.Dump().isGameWin);
    table.Manager().OnUndoPressed();
    EXPECT_TRUE(table.Manager().GetSolitaire()->IsComplete()) << "a recorded win is not undone";
    table.Kill();  // before the win window
  }
  TableSession table(dir, 12);
  table.Run("wait 2.5");
  DumpState next = table.Dump();
  EXPECT_EQ(Won(table), 1);
  EXPECT_EQ(next.counters.moves, 0) << "a fresh deal, as after any win";
  EXPECT_EQ(next.undoDepth, 0);
  EXPECT_EQ(next.ViewPile(-100).size(), 24u);
}

// Found by attacking the game: "Restart This Game" and leaving before a move gave another deal.
TEST(SavedProgress, ARestartedDealLeftBeforeAMoveComesBack) {
  std::filesystem::path dir = FreshDir("restart");
  DumpState restarted;
  {
    TableSession table(dir, 11);
    table.Run("wait 2.5");
    table.Run("tap-card -100");
    table.Run("wait 0.6");
    table.Manager().OnRestartPressed();
    table.Run("wait 2.5");
    restarted = table.Dump();
    ASSERT_EQ(restarted.undoDepth, 0);
    table.Kill();
  }
  TableSession table(dir, 12);
  table.Run("wait 2.5");
  DumpState next = table.Dump();
  EXPECT_EQ(TableSession::Disagreement(next), "");
  EXPECT_EQ(next.view, restarted.view);
  EXPECT_EQ(next.engine, restarted.engine);
  EXPECT_EQ(next.counters.moves, 0);
}

// Found by attacking the game: with the disk full mid-game the saved layout, click log and counters
// were written one by one, so the next start found them out of step and dropped the undo history. Each
// placement's state is one write: a failed one leaves the last complete state, and the player is told
// once.
TEST(SavedProgress, AFullDiskMidGameKeepsTheLastCompleteStateAndTellsThePlayerOnce) {
  std::filesystem::path dir = FreshDir("full-disk");
  platform::StoreFaults::Install();
  DumpState before;
  {
    TableSession table(dir, 11);
    table.Run("wait 2.5");
    for (int i = 0; i < 3; ++i) {
      table.Run("tap-card -100");
      table.Run("wait 0.6");
    }
    before = table.Dump();
    EXPECT_TRUE(before.Bool("storage/persistent"));
    EXPECT_TRUE(before.IsNull("storage/notice"));
    platform::StoreFaults::FailWritesUnder(std::filesystem::absolute(dir).string());
    for (int i = 0; i < 3; ++i) {
      table.Run("tap-card -100");
      table.Run("wait 0.6");
    }
    DumpState full = table.Dump();
    EXPECT_FALSE(full.Bool("storage/persistent"));
    EXPECT_EQ(full.String("storage/notice"), std::string(StorageNotice::HEAD) + ": " + StorageNotice::INFO);
    ASSERT_TRUE(full.dialog.has_value());
    EXPECT_EQ(full.dialog->head, StorageNotice::HEAD);
    table.Run("tap-text Ok");
    table.Run("tap-card -100");
    table.Run("wait 0.6");
    EXPECT_FALSE(table.Dump().dialog.has_value()) << "told once";
    table.Kill();
  }
  platform::StoreFaults::Clear();
  TableSession table(dir, 12);
  table.Run("wait 2.5");
  DumpState resumed = table.Dump();
  EXPECT_EQ(TableSession::Disagreement(resumed), "");
  EXPECT_EQ(resumed.engine, before.engine);
  EXPECT_EQ(resumed.counters.moves, before.counters.moves);
  EXPECT_EQ(resumed.undoDepth, before.undoDepth) << "the undo history of that state came back";
  EXPECT_TRUE(resumed.Bool("storage/persistent"));
}

// The disk filling in the middle of a placement's write, at every point of it: the next start finds
// one whole state (the placement before, or this one), its steps leading to its table, never a mix.
TEST(SavedProgress, ADiskFillingInTheMiddleOfASaveLeavesOneWholeState) {
  platform::StoreFaults::Install();
  for (int allowed = 0; allowed <= 12; allowed += 2) {
    SCOPED_TRACE("writes let through: " + std::to_string(allowed));
    std::filesystem::path dir = FreshDir("filling");
    DumpState three, four;
    {
      TableSession table(dir, 11);
      table.Run("wait 2.5");
      for (int i = 0; i < 3; ++i) {
        table.Run("tap-card -100");
        table.Run("wait 1.1");  // the flush of a second later too
      }
      three = table.Dump();
      platform::StoreFaults::FailWritesUnder(std::filesystem::absolute(dir).string(), allowed);
      table.Run("tap-card -100");
      table.Run("wait 0.6");
      four = table.Dump();
      table.Kill();
    }
    platform::StoreFaults::Clear();
    platform::LogCapture log;
    TableSession table(dir, 12);
    table.Run("wait 2.5");
    DumpState resumed = table.Dump();
    EXPECT_EQ(TableSession::Disagreement(resumed), "");
    EXPECT_FALSE(log.Contains(platform::LogLevel::Warning, "do not lead")) << "the steps and the table agree";
    bool isThree = resumed.engine == three.engine && resumed.undoDepth == 3 && resumed.counters.moves == 3;
    bool isFour = resumed.engine == four.engine && resumed.undoDepth == 4 && resumed.counters.moves == 4;
    EXPECT_TRUE(isThree || isFour) << resumed.counters << " undo " << resumed.undoDepth;
  }
}

// A store that cannot be used at start: the game runs in memory, says so once, and leaves the file.
TEST(SavedProgress, AStoreThatCannotBeOpenedRunsInMemoryAndSaysSoOnce) {
  std::filesystem::path dir = FreshDir("cannot-open");
  std::filesystem::create_directories(dir / "prefs.db" / "inside");
  TableSession table(dir, 11);
  table.Run("wait 2.5");
  DumpState state = table.Dump();
  EXPECT_FALSE(state.Bool("storage/persistent"));
  ASSERT_TRUE(state.dialog.has_value());
  EXPECT_EQ(state.dialog->head, StorageNotice::HEAD);
  EXPECT_EQ(state.dialog->buttons.size(), 1u);
  table.Run("tap-text Ok");
  table.Run("tap-card -100");
  table.Run("wait 0.6");
  state = table.Dump();
  EXPECT_FALSE(state.dialog.has_value());
  EXPECT_EQ(TableSession::Disagreement(state), "");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "prefs.db" / "inside"));
}

}  // namespace
}  // namespace solitaire::test
