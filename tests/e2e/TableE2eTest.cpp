// The table on the real binary: a dealt table, a whole game won by playing the deal's stored solution
// through real drags and taps, and a kill -9 after three moves with the game back at the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/e2e/Subprocess.h"
#include "tests/e2e/TableDump.h"
#include "tests/support/SolutionInput.h"
#include "tests/support/TempFolder.h"

namespace {

using e2e::Subprocess;
using testsupport::DumpState;
using testsupport::ParseDump;
namespace fs = std::filesystem;

// Emptied at the start as well, so a run that stopped before its cleanup leaves nothing for the
// next one.
fs::path FreshDataDir(const std::string& name) {
  fs::path dir = testsupport::ProcessTempPath("solitaire-e2e-table-" + name);
  fs::remove_all(dir);
  return dir;
}

std::vector<std::string> Interactive(const fs::path& dataDir, int seed) {
  return {SOLITAIRE_BINARY, "--headless",       "--size", "1080x1920", "--data-dir",
          dataDir.string(), "--script",         "-",      "--seed",    std::to_string(seed),
          "--no-logo",      "--consent-region", "outside"};
}

// One request, one line read: the two have to stay paired, or later dumps answer earlier requests.
DumpState Dump(Subprocess& app) {
  app.WriteLine("dump -");
  return ParseDump(app.ReadLine());
}

using e2e::Disagreement;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(TableEndToEnd, TheAppOpensOnADealtTable) {
  fs::path data = FreshDataDir("deal");
  Subprocess app({SOLITAIRE_BINARY, "--headless", "--size", "1080x1920", "--data-dir", data.string(), "--script",
                  std::string(E2E_SCRIPTS) + "/table-deal.script", "--seed", "5", "--no-logo", "--consent-region",
                  "outside"});
  // The script file asks for the dump itself, so the test only reads here and writes nothing to
  // the program.
  DumpState state = ParseDump(app.ReadLine());
  EXPECT_EQ(app.Wait(), 0) << app.Errors();
  EXPECT_EQ(state.scene, "Stage");
  EXPECT_TRUE(state.loadSuccess);
  EXPECT_EQ(state.ViewPile(-100).size(), 24u);
  EXPECT_EQ(Disagreement(state), "");
  EXPECT_EQ(state.undoDepth, 0);
  fs::remove_all(data);
}

TEST(TableEndToEnd, TheStoredSolutionPlayedThroughDragsAndTapsWinsTheGame) {
  fs::path data = FreshDataDir("win");
  Subprocess app(Interactive(data, 3));
  app.WriteLine("wait 2.5");
  DumpState state = Dump(app);
  int played = 0;
  // The steps come from the solution stored with this deal, already turned into driver lines.
  // Nothing is checked between them; a step that goes wrong shows at the end, when the log has no
  // win.
  for (const auto& step : testsupport::SolutionInput(state.String("settings/data2"))) {
    app.WriteLine(step.line);
    app.WriteLine("wait 0.4");
    ++played;
  }
  app.WriteLine("wait 1");
  app.WriteLine("quit");
  // The lines are written faster than they are played, so much of the game can still be queued
  // when "quit" is sent. The limit is therefore longer than the default 20 seconds.
  EXPECT_EQ(app.Wait(60000), 0) << app.Errors();
  // Guards against an empty or cut-off solution.
  EXPECT_GT(played, 50);
  std::string log = ReadFile(data / "log.txt");
  EXPECT_NE(log.find("Game won: score"), std::string::npos) << log.substr(log.size() > 2000 ? log.size() - 2000 : 0);
  fs::remove_all(data);
}

TEST(TableEndToEnd, AGameKilledAfterThreeMovesIsBackWithItsLayoutCountersAndUndo) {
  fs::path data = FreshDataDir("kill");
  DumpState dealt, saved;
  {
    Subprocess app(Interactive(data, 8));
    app.WriteLine("wait 2.5");
    dealt = Dump(app);
    // Two draws and a card move (the first open card that has somewhere to go).
    for (int i = 0; i < 2; ++i) {
      app.WriteLine("tap-card -100");
      app.WriteLine("wait 0.6");
    }
    DumpState state = Dump(app);
    // A copy, because state is replaced after each tap while the loop still goes through the piles
    // as they were.
    const testsupport::Piles piles = state.view;
    for (int holder : testsupport::kDumpHolders) {
      const testsupport::Pile& cards = piles.count(holder) ? piles.at(holder) : testsupport::Pile{};
      // Two draws give an undo depth of 2, and a tap that moves a card makes it 3, after which the
      // other piles are passed over. The stock is left out because this step is meant to be a card
      // move.
      if (holder == -100 || cards.empty() || state.undoDepth == 3) continue;
      app.WriteLine("tap-card " + std::to_string(cards.back().id));
      app.WriteLine("wait 0.6");
      state = Dump(app);
    }
    // When no open card had anywhere to go, a further draw supplies the third move, so the depth
    // is 3 in either case.
    while (state.undoDepth < 3) {
      app.WriteLine("tap-card -100");
      app.WriteLine("wait 0.6");
      state = Dump(app);
    }
    saved = state;
    app.Wait(0);  // SIGKILL at once: no quit, no further frame
  }
  // Another seed than the first run's 8: a fresh deal would not be expected to match, so an equal
  // table points to the saved game.
  Subprocess app(Interactive(data, 99));
  app.WriteLine("wait 2.5");
  DumpState resumed = Dump(app);
  EXPECT_EQ(resumed.view, saved.view);
  EXPECT_EQ(Disagreement(resumed), "");
  EXPECT_EQ(resumed.counters.moves, saved.counters.moves);
  EXPECT_EQ(resumed.counters.score, saved.counters.score);
  EXPECT_EQ(resumed.undoDepth, 3);
  // Three undos take back all three moves, which must lead to the table as it was before the first
  // draw.
  for (int i = 0; i < 3; ++i) {
    app.WriteLine("tap-node Undo");
    app.WriteLine("wait 0.6");
  }
  DumpState undone = Dump(app);
  EXPECT_EQ(undone.view, dealt.view) << "undo reaches the interrupted game's own deal";
  EXPECT_EQ(Disagreement(undone), "");
  app.WriteLine("quit");
  EXPECT_EQ(app.Wait(), 0) << app.Errors();
  fs::remove_all(data);
}

TEST(TableEndToEnd, AHintChangesNothingAndTheSolutionReplayEndsInItsDialogWithoutAWin) {
  fs::path data = FreshDataDir("solution");
  Subprocess app(Interactive(data, 4));
  app.WriteLine("wait 2.5");
  DumpState dealt = Dump(app);
  app.WriteLine("tap-node Hints");
  app.WriteLine("wait 2");
  DumpState hinted = Dump(app);
  EXPECT_EQ(hinted.view, dealt.view) << "a hint moves a card there and back";
  EXPECT_EQ(hinted.undoDepth, 0);
  EXPECT_EQ(Disagreement(hinted), "");

  std::size_t steps = 0;
  // Each '*' in the stored solution is counted as one step.
  for (char c : dealt.String("settings/data2")) steps += c == '*';
  app.WriteLine("tap-node Solution");
  app.WriteLine("tap-text Ok");  // the hint started the game: the replay asks first
  // The wait grows with the solution, in whole seconds. With 120 steps it is 5 + 1210 / 45 + 2 = 5
  // + 26 + 2 = 33; the division drops the fraction, which the last 2 seconds cover.
  app.WriteLine("wait " + std::to_string(5 + (steps + 1) * 10 / 45 + 2));
  DumpState replayed = Dump(app);
  EXPECT_FALSE(replayed.isGameWin) << "a replayed solution is never a win";
  // Thirteen cards on each of the four foundations are all 52, so the replay went to its end.
  for (int holder : {-101, -102, -103, -104}) EXPECT_EQ(replayed.ViewPile(holder).size(), 13u);
  EXPECT_EQ(Disagreement(replayed), "");
  // Stops the test here if there is no dialog, because the next line reads its contents.
  ASSERT_TRUE(replayed.dialog.has_value()) << testing::PrintToString(replayed.windows);
  EXPECT_EQ(replayed.dialog->head, "DONE");

  app.WriteLine("tap-text Restart");
  app.WriteLine("wait 3");
  DumpState restarted = Dump(app);
  EXPECT_EQ(restarted.view, dealt.view) << "the same deal again";
  EXPECT_EQ(restarted.undoDepth, 0);
  EXPECT_EQ(Disagreement(restarted), "");
  app.WriteLine("quit");
  EXPECT_EQ(app.Wait(), 0) << app.Errors();
  fs::remove_all(data);
}

}  // namespace
