// The win, end to end on the real binary: a whole game won through real drags and taps (the deal's
// stored solution chooses the moves), the win window, the card dance, a tap that ends it, the result
// window and its "New Game", which deals a fresh table with the counters at zero. The game runs
// twice side by side with one --seed, line for line, and every dump of the two runs is the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/Subprocess.h"
#include "tests/e2e/TableDump.h"
#include "tests/support/SolutionInput.h"
#include "tests/support/TempFolder.h"

namespace {

using e2e::Subprocess;
using testsupport::DumpState;
namespace fs = std::filesystem;

// The app's command line in these runs, in one place: a scripted headless run on standard input,
// straight to the table (no logo waits, no consent question).
std::vector<std::string> AppCommandLine(const fs::path& dataDir, int seed) {
  return {SOLITAIRE_BINARY, "--headless",       "--size", "1080x1920", "--data-dir",
          dataDir.string(), "--script",         "-",      "--seed",    std::to_string(seed),
          "--no-logo",      "--consent-region", "outside"};
}

fs::path FreshDataDir(const std::string& name) {
  fs::path dir = testsupport::ProcessTempPath("solitaire-e2e-win-" + name);
  fs::remove_all(dir);
  return dir;
}

// Two runs of the app with one seed, given the same lines; each dump is read from both and must be
// the same, so the whole game shows the seed repeats a run exactly.
class TwinRun {
 public:
  TwinRun(const std::string& name, int seed) {
    for (int i = 0; i < 2; ++i) {
      dirs_[i] = FreshDataDir(name + "-" + std::to_string(i));
      apps_[i] = std::make_unique<Subprocess>(AppCommandLine(dirs_[i], seed));
    }
  }
  ~TwinRun() {
    for (auto& dir : dirs_) fs::remove_all(dir);
  }
  void Send(const std::string& line) {
    for (auto& app : apps_) app->WriteLine(line);
    lines_.push_back(line);
  }
  DumpState Dump() {
    DumpState states[2];
    for (int i = 0; i < 2; ++i) {
      apps_[i]->WriteLine("dump -");
      const std::string line = apps_[i]->ReadLine();
      std::optional<DumpState> state = testsupport::TryParseDump(line);
      EXPECT_TRUE(state.has_value()) << "run " << i << " after '" << LastLine() << "': " << line;
      if (state) states[i] = std::move(*state);
      // The winnability judge searches in real time on its own thread: when its answer arrives (and
      // with it the note among the texts shown) is not the seed's to repeat; the table itself is.
      std::erase_if(states[i].fields, [](const auto& field) {
        return field.first.starts_with("winnability") || field.first.starts_with("localization/shown");
      });
    }
    ++dumps_;
    if (states[0] != states[1] && !differed_) {
      differed_ = true;
      std::string diff;
      for (const std::string& line : testsupport::Differences(states[0], states[1])) diff += line + "\n";
      ADD_FAILURE() << "the two runs with one seed differ after '" << LastLine() << "'\n" << diff.substr(0, 2000);
    }
    return states[0];
  }
  // Fast frames until `until` holds for the dump (at most `maxFrames` frames); the last dump.
  DumpState FramesUntil(const std::function<bool(const DumpState&)>& until, int maxFrames, int step) {
    DumpState state = Dump();
    for (int frames = 0; frames < maxFrames && !until(state); frames += step) {
      Send("frames " + std::to_string(step));
      state = Dump();
    }
    return state;
  }
  // Ends both runs; their exit codes.
  std::vector<int> Quit() {
    Send("quit");
    return {apps_[0]->Wait(), apps_[1]->Wait()};
  }
  std::string Errors(int i) const { return apps_[i]->Errors(); }
  int Dumps() const { return dumps_; }

 private:
  std::string LastLine() const { return lines_.empty() ? "" : lines_.back(); }

  fs::path dirs_[2];
  std::unique_ptr<Subprocess> apps_[2];
  std::vector<std::string> lines_;
  int dumps_ = 0;
  bool differed_ = false;
};

using e2e::Disagreement;

std::size_t FoundationCards(const DumpState& state) {
  std::size_t n = 0;
  for (int holder : {-101, -102, -103, -104}) n += state.ViewPile(holder).size();
  return n;
}

TEST(WinEndToEnd, AGameWonByHandDancesEndsOnATapAndNewGameDealsAFreshTable) {
  TwinRun run("game", 17);
  // The table scene starts and deals ("settle": fast frames until the table is at rest).
  run.Send("settle");
  DumpState state = run.Dump();
  ASSERT_EQ(state.scene, "Stage");
  ASSERT_TRUE(state.loadSuccess);
  ASSERT_EQ(state.ViewPile(-100).size(), 24u);
  ASSERT_EQ(Disagreement(state), "");
  const std::string firstDeal = state.String("settings/data1");
  const int figure = state.Int("settings/danceCurrentCounter");

  // The deal's stored solution, played as a player would: a drag per card move, a tap on the stock
  // per draw or recycle, each move at rest before the next; the table is read every tenth move.
  int played = 0;
  for (const auto& [action, step] : testsupport::SolutionInput(state.String("settings/data2"))) {
    run.Send(step);
    run.Send("settle");
    if (++played % 10 != 0) continue;
    state = run.Dump();
    ASSERT_EQ(Disagreement(state), "") << "after step " << played << " (" << step << ")";
    ASSERT_EQ(state.undoDepth, played) << "a step up to " << played << " (" << step << ") was refused";
  }
  state = run.Dump();
  ASSERT_GT(played, 50);
  ASSERT_EQ(state.undoDepth, played);
  ASSERT_EQ(Disagreement(state), "");
  ASSERT_EQ(FoundationCards(state), 52u);

  // The win: half a second later the win window.
  state = run.FramesUntil([](const DumpState& s) { return !s.windows.empty(); }, 90, 10);
  EXPECT_TRUE(state.isGameWin);
  EXPECT_TRUE(state.Bool("hud/winGame"));
  EXPECT_TRUE(state.IsNull("hud/layout")) << "the HUD makes way for the win";
  ASSERT_EQ(state.windows, std::vector<std::string>{"WinWindow"});
  EXPECT_FALSE(state.Bool("dance/playing"));
  EXPECT_EQ(state.String("settings/data1"), "") << "the won game is forgotten";

  // The win window closes itself after 4 s and the dance starts with the next figure.
  state = run.FramesUntil(
      [](const DumpState& s) {
        return s.At("dance/playing").kind == testsupport::Field::Kind::Bool && s.Bool("dance/playing");
      },
      45 * 6, 45);
  ASSERT_TRUE(state.Bool("dance/playing"));
  EXPECT_TRUE(state.windows.empty());
  EXPECT_EQ(state.Int("dance/figure"), figure);
  EXPECT_NE(state.Int("dance/nextFigure"), figure);
  EXPECT_EQ(state.Int("dance/cardsShown"), 52);
  EXPECT_TRUE(state.Bool("hud/blocker"));
  run.Send("wait 3");
  state = run.Dump();
  EXPECT_EQ(state.String("dance/phase"), "circling") << "the cards have risen to their track";
  EXPECT_EQ(state.Int("dance/cardsShown"), 52);

  // A tap anywhere: the cards fly out and the result window opens.
  run.Send("tap 540 700");
  run.Send("frames 2");
  state = run.Dump();
  EXPECT_EQ(state.String("dance/phase"), "flyingOut");
  ASSERT_EQ(state.At("result/kind").text, "result") << testing::PrintToString(state.windows);
  EXPECT_EQ(state.Strings("result/buttons"), std::vector<std::string>{"New Game"});
  EXPECT_EQ(state.windows, std::vector<std::string>{"ResultWindow"});
  run.Send("frames 30");  // the fly-out's half second
  state = run.Dump();
  EXPECT_FALSE(state.Bool("dance/playing"));
  EXPECT_EQ(state.Int("dance/cardsShown"), 0);
  EXPECT_EQ(state.windows, std::vector<std::string>{"ResultWindow"}) << "one result window";
  EXPECT_EQ(state.Size("result/rows"), 6u) << "score, time and moves against the best ones";

  // "New Game": a fresh deal, counters at zero, nothing left of the dance.
  run.Send("frames 20");  // the window's slide in
  run.Send("tap-text New Game");
  run.Send("frames 5");
  run.Send("settle");
  state = run.Dump();
  EXPECT_TRUE(state.windows.empty());
  EXPECT_FALSE(state.isGameWin);
  EXPECT_EQ(state.counters, (testsupport::Counters{0, 0, 0}));
  EXPECT_EQ(state.undoDepth, 0);
  EXPECT_EQ(state.ViewPile(-100).size(), 24u);
  EXPECT_EQ(FoundationCards(state), 0u);
  EXPECT_EQ(Disagreement(state), "");
  EXPECT_NE(state.String("settings/data1"), firstDeal) << "another deal";
  EXPECT_EQ(state.Int("dance/cardsShown"), 0);
  EXPECT_EQ(state.String("hud/layout"), "portrait") << "the HUD is back";
  EXPECT_EQ(state.String("hud/moves"), "Moves:0");
  EXPECT_FALSE(state.Bool("hud/blocker"));
  // And it plays: a draw from the stock is a move, and so is each tableau top tapped to its place
  // (where the engine chooses among equal places, the twin runs choose alike).
  run.Send("tap-card -100");
  run.Send("settle");
  state = run.Dump();
  EXPECT_EQ(state.undoDepth, 1);
  EXPECT_EQ(Disagreement(state), "");
  for (int holder : {-105, -106, -107, -108, -109, -110, -111}) {
    const testsupport::Pile pile = state.ViewPile(holder);
    if (pile.empty()) continue;
    run.Send("tap-card " + std::to_string(pile.back().id));
    run.Send("settle");
    state = run.Dump();
    ASSERT_EQ(Disagreement(state), "") << "after a tap on the top of " << holder;
  }

  EXPECT_EQ(run.Quit(), (std::vector<int>{0, 0})) << run.Errors(0);
}

}  // namespace
