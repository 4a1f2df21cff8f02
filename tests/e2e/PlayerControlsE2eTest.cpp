// The table's controls as a player meets them, on the real binary: the back key over each thing
// that can be open, the question before the solution replay, the auto-complete button after a deal
// from the new-game menu, and the new-game menu's closing and place.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/Subprocess.h"
#include "tests/support/DumpState.h"
#include "tests/support/TempFolder.h"

namespace {

using e2e::Subprocess;
using testsupport::DumpState;
using testsupport::ParseDump;
namespace fs = std::filesystem;

// One run of the binary driven line by line from standard input, on a data folder of its own.
class Table {
 public:
  // Members are built in declaration order, so Fresh has emptied the folder before the binary is
  // started on it. The default seed gives tests that name none the same starting deal.
  explicit Table(const std::string& name, const std::string& size = "1080x1920", int seed = 11)
      : data_(Fresh(name)),
        app_({SOLITAIRE_BINARY, "--headless", "--size", size, "--data-dir", data_.string(), "--script", "-", "--seed",
              std::to_string(seed), "--no-logo", "--consent-region", "outside"}) {
    // Later lines queue behind this wait, so a test's first tap or dump comes 2.5 seconds into the
    // run.
    Run({"wait 2.5"});
  }
  ~Table() { fs::remove_all(data_); }

  // Only writes: no reply is read here, so the effect of the lines is seen through a later Dump or
  // the exit code.
  void Run(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) app_.WriteLine(line);
  }
  // Each dump line written is paired with one line read. An unread reply would be handed to the
  // next caller as its state, and all later dumps would lag by one.
  DumpState Dump() {
    app_.WriteLine("dump -");
    return ParseDump(app_.ReadLine());
  }
  Subprocess& App() { return app_; }

 private:
  // Static because it runs in the initializer list, before the object is complete. It clears
  // leftovers under the same name, so stored settings or games can't leak in, and it returns the
  // path without creating the folder.
  static fs::path Fresh(const std::string& name) {
    fs::path dir = testsupport::ProcessTempPath("solitaire-e2e-controls-" + name);
    fs::remove_all(dir);
    return dir;
  }
  // Must stay declared above app_, whose arguments read it during construction.
  fs::path data_;
  Subprocess app_;
};

// Collects labels in the order of the dump. The tests take an empty list to mean that the menu is
// closed.
std::vector<std::string> MenuEntries(const DumpState& state) {
  std::vector<std::string> labels;
  for (std::size_t i = 0; i < state.Size("hud/menu"); ++i)
    labels.push_back(state.String("hud/menu/" + std::to_string(i) + "/label"));
  return labels;
}

// Looks the button up by name, so its position in the list doesn't matter. An absent button is
// recorded as a failure as well as returning false; otherwise a renamed button would let every
// EXPECT_FALSE(Shown(...)) pass.
bool Shown(const DumpState& state, const std::string& button) {
  for (std::size_t i = 0; i < state.Size("hud/buttons"); ++i) {
    const std::string at = "hud/buttons/" + std::to_string(i);
    if (state.String(at + "/name") == button) return state.Bool(at + "/shown");
  }
  ADD_FAILURE() << "no button " << button;
  return false;
}

// A started game: two draws from the stock.
const std::vector<std::string> kStarted = {"tap-card -100", "wait 0.6", "tap-card -100", "wait 0.6"};

TEST(BackKeyEndToEnd, ClosesWhatIsOnTopOneThingAPressAndNeverQuitsFromTheTable) {
  Table table("back");
  table.Run(kStarted);
  const DumpState started = table.Dump();

  // The new-game menu closes.
  table.Run({"tap-text New", "key back", "frames 2"});
  DumpState state = table.Dump();
  EXPECT_TRUE(MenuEntries(state).empty());
  EXPECT_FALSE(state.Bool("menu/shown"));

  // A question is answered by its Cancel: the game stays as it was.
  table.Run({"tap-node Solution", "wait 0.5"});
  // Without an open dialog the next back key would act on the bare table, so the checks below
  // would be about something else.
  ASSERT_TRUE(table.Dump().dialog.has_value());
  table.Run({"key back", "wait 0.5"});
  state = table.Dump();
  EXPECT_FALSE(state.dialog.has_value());
  EXPECT_TRUE(state.windows.empty());
  EXPECT_EQ(state.view, started.view);
  EXPECT_EQ(state.undoDepth, started.undoDepth);

  // The bare table: the menu panel opens, as the Back button does; the app runs on.
  table.Run({"key back", "wait 0.5"});
  state = table.Dump();
  EXPECT_TRUE(state.Bool("menu/shown"));
  EXPECT_EQ(state.scene, "Stage");

  // The menu panel: the app is left.
  table.Run({"key back", "frames 2"});
  // No quit line is sent here: the second back key alone has to end the process, with code 0.
  EXPECT_EQ(table.App().Wait(), 0) << table.App().Errors();
}

TEST(BackKeyEndToEnd, LeavesANoticeWithoutACancellingButtonOpen) {
  Table table("notice");
  std::size_t steps = 0;
  // The replay's length is taken from the stored solution by counting its '*' characters, so the
  // wait below follows the deal instead of being a fixed time.
  for (char c : table.Dump().String("settings/data2")) steps += c == '*';
  // No move yet: the replay starts without a question and ends on its notice.
  table.Run({"tap-node Solution", "wait " + std::to_string(5 + (steps + 1) * 10 / 45 + 2)});
  ASSERT_TRUE(table.Dump().dialog.has_value());
  table.Run({"key back", "wait 0.5"});
  const DumpState state = table.Dump();
  ASSERT_TRUE(state.dialog.has_value()) << "the end of the replay waits for New Game or Restart";
  EXPECT_EQ(state.dialog->head, "DONE");
  table.Run({"quit"});
  EXPECT_EQ(table.App().Wait(), 0) << table.App().Errors();
}

TEST(SolutionEndToEnd, AStartedGameAsksFirstAndCancelLeavesItAsItWas) {
  struct Case {
    const char* answer;
    bool replays;
  };
  // Table is built inside the loop, so each answer gets its own process and folder and the replay
  // of one can't affect the other.
  for (const Case& c : {Case{"Cancel", false}, Case{"Ok", true}}) {
    SCOPED_TRACE(c.answer);
    Table table(std::string("solution-") + c.answer);
    table.Run(kStarted);
    const DumpState started = table.Dump();
    table.Run({"tap-node Solution", "wait 0.5"});
    DumpState asked = table.Dump();
    ASSERT_TRUE(asked.dialog.has_value());
    EXPECT_NE(asked.dialog->info.find("Show the solution?"), std::string::npos) << asked.dialog->info;
    EXPECT_EQ(asked.dialog->buttons, (std::vector<std::string>{"Ok", "Cancel"}));
    EXPECT_EQ(asked.view, started.view) << "nothing happens before the answer";

    table.Run({std::string("tap-text ") + c.answer, "wait 2.5"});
    const DumpState after = table.Dump();
    EXPECT_TRUE(after.windows.empty());
    EXPECT_EQ(Shown(after, "SolutionExit"), c.replays);
    // Only the cancelled case must match the state from before the question; after Ok the replay
    // is on the table.
    if (!c.replays) {
      EXPECT_EQ(after.view, started.view);
      EXPECT_EQ(after.undoDepth, started.undoDepth);
      EXPECT_EQ(after.counters.moves, started.counters.moves);
      EXPECT_EQ(after.counters.score, started.counters.score);
    }
    table.Run({"quit"});
    EXPECT_EQ(table.App().Wait(), 0) << table.App().Errors();
  }
}

TEST(AutoCompleteEndToEnd, ADealFromTheNewGameMenuOffersNoAutoButton) {
  Table table("auto");
  // Both entries run in one process, so the second deal replaces a game in which a card was
  // already tapped.
  for (const char* entry : {"Random Shuffle", "Winning Deal"}) {
    SCOPED_TRACE(entry);
    table.Run({"tap-text New", std::string("tap-text ") + entry, "wait 1"});
    EXPECT_FALSE(Shown(table.Dump(), "AutoComplete")) << "while the deal lands";
    table.Run({"wait 2", "tap-card -100", "wait 1"});
    EXPECT_FALSE(Shown(table.Dump(), "AutoComplete")) << "after the first move";
  }
  table.Run({"quit"});
  EXPECT_EQ(table.App().Wait(), 0) << table.App().Errors();
}

TEST(NewGameMenuEndToEnd, ClosesOnATapOutsideAndWhenAMoveStarts) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"tap on the bare table", {"tap 900 1000"}},  // right of the menu, whose five entries reach this high
      {"a draw from the stock", {"tap-card -100"}},
      {"the Space key", {"shortcut draw"}},
      {"the Back button (the menu panel opens)", {"tap-node Back", "wait 0.5"}},
  };
  Table table("menu-close");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    table.Run({"tap-text New", "frames 2"});
    // Proves the menu was open, since the emptiness check after the case's lines would otherwise
    // pass without anything having closed.
    ASSERT_FALSE(MenuEntries(table.Dump()).empty());
    table.Run(c.lines);
    table.Run({"frames 2"});
    const DumpState state = table.Dump();
    EXPECT_TRUE(MenuEntries(state).empty());
    // The Back case leaves the menu panel open. Play dismisses it so that the next tap on New
    // reaches the table.
    if (state.Bool("menu/shown")) table.Run({"tap-text Play", "wait 1"});
  }
  // New opens it again at once after it closed by itself.
  table.Run({"tap-text New", "frames 2"});
  EXPECT_FALSE(MenuEntries(table.Dump()).empty());
  table.Run({"quit"});
  EXPECT_EQ(table.App().Wait(), 0) << table.App().Errors();
}

TEST(NewGameMenuEndToEnd, IsSizedToItsEntriesAndLeavesTheFoundationsFree) {
  for (const char* size : {"1080x1920", "1920x1080"}) {
    SCOPED_TRACE(size);
    Table table(std::string("menu-size-") + size, size);
    table.Run({"tap-text New", "frames 2"});
    const DumpState state = table.Dump();
    const auto* menu = state.FindNode("Canvas/HUD/Menu");
    ASSERT_NE(menu, nullptr);
    // Bottom edge of the lowest entry; top grows downwards, so the largest top + height wins. With
    // a menu at top 100 and height 500 and an entry ending at 590, the gap checked below is 10.
    double lowest = 0;
    for (std::size_t i = 0; i < MenuEntries(state).size(); ++i) {
      const auto* entry = state.FindNode("Canvas/HUD/Menu/MenuEntry" + std::to_string(i));
      ASSERT_NE(entry, nullptr);
      lowest = std::max(lowest, entry->top + entry->height);
    }
    EXPECT_LE(menu->top + menu->height - lowest, 20) << "no empty room under the last entry";
    for (int holder : {-101, -102, -103, -104}) {
      const auto* pile = state.FindNode("Canvas/Stage Vew Helper/Card id: " + std::to_string(holder));
      ASSERT_NE(pile, nullptr);
      // Two rectangles are apart when one lies wholly left, right, above or below the other.
      // Touching edges count as apart: a pile with left 100 and width 200 clears a menu whose left
      // is 300.
      const bool apart = pile->left + pile->width <= menu->left || menu->left + menu->width <= pile->left ||
                         pile->top + pile->height <= menu->top || menu->top + menu->height <= pile->top;
      EXPECT_TRUE(apart) << "foundation " << holder;
    }
    table.Run({"quit"});
    EXPECT_EQ(table.App().Wait(), 0) << table.App().Errors();
  }
}

// Returns the path of the node that carries each active glow, by cutting the last path segment:
// "A/B/HintGlow" gives "A/B". Inactive glow nodes are skipped.
std::vector<std::string> Glowing(const DumpState& state) {
  std::vector<std::string> parents;
  for (const auto& node : state.nodes)
    if (node.name == "HintGlow" && node.active) parents.push_back(node.path.substr(0, node.path.rfind('/')));
  return parents;
}

TEST(HintEndToEnd, TheCardAndItsTargetGlowForABlinkAfterTheHintMove) {
  Table table("hint", "1080x1920", 4);
  const DumpState dealt = table.Dump();
  table.Run({"tap-node Hints"});
  DumpState shown = table.Dump();
  // Steps one frame at a time, for at most 60, so the waits below are measured from the first
  // frame that shows a glow.
  for (int i = 0; i < 60 && Glowing(shown).empty(); ++i) {
    table.Run({"frames 1"});
    shown = table.Dump();
  }
  // The comparison of the two paths below cuts each at the first slash from index 25.
  // "Canvas/Stage Vew Helper/" is 24 characters long, so the search starts inside the pile's name
  // and keeps the path up to that pile. Cards deeper in the same pile therefore compare equal.
  const std::vector<std::string> glowing = Glowing(shown);
  ASSERT_EQ(glowing.size(), 2u) << "the hinted card and its target";
  EXPECT_EQ(shown.view, dealt.view) << "the card is back in its place";
  // The card glows where it lies, its target on another pile.
  EXPECT_NE(glowing[0].substr(0, glowing[0].find('/', 25)), glowing[1].substr(0, glowing[1].find('/', 25)));
  table.Run({"wait 0.5"});
  EXPECT_EQ(Glowing(table.Dump()), glowing) << "still glowing halfway through the blink";
  // Together with the 0.5 before, this is 1.1 seconds after the glow was first seen, so the blink
  // must last between those two marks.
  table.Run({"wait 0.6"});
  EXPECT_TRUE(Glowing(table.Dump()).empty()) << "gone after the blink";

  // The next touch of a card ends it at once.
  table.Run({"tap-node Hints", "wait 0.5", "tap-card -100", "frames 2"});
  EXPECT_TRUE(Glowing(table.Dump()).empty());
  table.Run({"quit"});
  EXPECT_EQ(table.App().Wait(), 0) << table.App().Errors();
}

}  // namespace
