// The driver's tap-text and shortcut commands and the hud, windows, dialog and result sections,
// on the HUD scene driven through the script driver as a player's taps would be.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/HudDriverExtensions.h"
#include "platform/headless/Driver.h"
#include "platform/headless/HeadlessLoop.h"
#include "tests/hud/HudFixture.h"
#include "tests/support/DriverDump.h"

namespace solitaire {
namespace {

// The base scene builds the app before the members here, so the loop and driver can take it by
// reference. Tests act through Run and read the outcome through Dump, and only reach into the
// scene itself to set up state.
class DrivenHud : public test::HudScene {
 public:
  DrivenHud() : loop(*app), driver(*app, loop, out, err) {
    platform::RegisterBuiltinCommands(driver);
    platform::RegisterBaseDumpSections(driver);
    RegisterHudDriverExtensions(driver);
  }
  // Any outcome other than Failed counts as success; after a failure the reason is in
  // driver.LastError().
  bool Run(const std::string& line) { return driver.Execute(line) != platform::Driver::Outcome::Failed; }
  testsupport::DumpState Dump() { return testsupport::ReadDump(driver); }

  // Members are constructed in the order they are declared, and the driver's constructor takes the
  // loop and both streams, so they must stay above it.
  std::ostringstream out, err;
  platform::HeadlessLoop loop;
  platform::Driver driver;
};

TEST(HudDriver, TapTextPressesHudButtonsAndMenuEntriesByTheirLabels) {
  DrivenHud d;
  ASSERT_TRUE(d.Run("tap-text New"));
  auto dump = d.Dump();
  ASSERT_EQ(dump.Size("hud/menu"), 4u);  // no calendar window yet
  EXPECT_EQ(dump.String("hud/menu/0/label"), "Random Shuffle");
  // The label is the rest of the line, spaces included. Choosing an entry also closes the menu,
  // which is why the dump then lists no entries.
  ASSERT_TRUE(d.Run("tap-text Random Shuffle"));
  EXPECT_EQ(d.actions.calls, std::vector<std::string>{"NewGame"});
  EXPECT_EQ(d.Dump().Size("hud/menu"), 0u);
  ASSERT_TRUE(d.Run("tap-node Undo"));
  EXPECT_EQ(d.actions.calls.back(), "Undo");
  EXPECT_FALSE(d.Run("tap-text Nothing Like This"));
  EXPECT_NE(d.driver.LastError().find("Nothing Like This"), std::string::npos);
}

TEST(HudDriver, ShortcutsTakeTheirOneWordNamesAsTheReadmeListsThem) {
  DrivenHud d;
  ASSERT_TRUE(d.Run("shortcut undo"));
  ASSERT_TRUE(d.Run("shortcut hint"));
  EXPECT_EQ(d.actions.calls, (std::vector<std::string>{"Undo", "Hints"}));
  ASSERT_TRUE(d.Run("shortcut new"));
  EXPECT_EQ(d.Dump().Size("hud/menu"), 4u) << "N opens the new-game menu";
  // Only the listed one-word names are accepted, so the longer form fails and the error names the
  // valid ones.
  EXPECT_FALSE(d.Run("shortcut new-game"));
  EXPECT_NE(d.driver.LastError().find("undo|hint|new|draw"), std::string::npos) << d.driver.LastError();
}

TEST(HudDriver, DumpShowsCountersButtonsAndTheirState) {
  DrivenHud d;
  d.hud->SetMove(3);
  d.hud->SetTime(59);
  d.hud->SetScore(-4);
  d.hud->VisibleButtonsAction(false);
  testsupport::DumpState dump = d.Dump();
  EXPECT_EQ(dump.String("hud/layout"), "portrait");
  EXPECT_EQ(dump.String("hud/moves"), "Moves:3");
  EXPECT_EQ(dump.String("hud/time"), "Time:00:59");
  EXPECT_EQ(dump.String("hud/score"), "Score:-4");
  // The dump lists buttons by index, so they are gathered by name to keep the checks free of their
  // order.
  std::map<std::string, bool> usable;
  for (std::size_t i = 0; i < dump.Size("hud/buttons"); ++i) {
    const std::string button = "hud/buttons/" + std::to_string(i);
    usable[dump.String(button + "/name")] = dump.Bool(button + "/usable");
  }
  EXPECT_FALSE(usable["Undo"]);
  EXPECT_TRUE(usable["Back"]);
  // This asks whether the button is listed at all, whatever its state. Reading it with [] would
  // add a missing name as false.
  EXPECT_EQ(usable.count("SolutionPause"), 1u);
  EXPECT_FALSE(d.Run("tap-text Undo"));  // greyed out: not usable
}

TEST(HudDriver, DialogAndWindowsSectionsAndTapTextOnADialogButton) {
  DrivenHud d;
  EXPECT_FALSE(d.Dump().dialog.has_value());
  int yes = 0;
  // The callback runs later, inside the tap command, so it holds a pointer to the manager by value
  // and counts through a reference to a local that is still alive then.
  PopUpManager* popUps = &d.PopUps();
  d.PopUps().ShowDialog("Question", "Really?",
                        {{"Yes", 1,
                          [&, popUps] {
                            ++yes;
                            popUps->Close();
                          }},
                         {"No", 2, {}}});
  ASSERT_TRUE(d.Run("wait 0.5"));
  auto dump = d.Dump();
  EXPECT_EQ(dump.windows, std::vector<std::string>{"DialogWindow"});
  ASSERT_TRUE(dump.dialog.has_value());
  EXPECT_EQ(dump.dialog->head, "Question");
  EXPECT_EQ(dump.dialog->buttons, (std::vector<std::string>{"Yes", "No"}));
  // A HUD button under the dialog cannot be reached.
  EXPECT_FALSE(d.Run("tap-text Hints"));
  ASSERT_TRUE(d.Run("tap-text Yes"));
  ASSERT_TRUE(d.Run("wait 0.5"));
  EXPECT_EQ(yes, 1);
  EXPECT_TRUE(d.Dump().windows.empty());
}

TEST(HudDriver, ADialogOverTheFullBlockerTakesItsOwnTaps) {
  DrivenHud d;
  int blocked = 0, yes = 0;
  // The blocker's callback counts the taps that get through to it, so a zero below means the
  // dialog took the tap first.
  d.hud->setTrigger(true, [&] { ++blocked; });
  d.PopUps().ShowDialog("Over", "the blocker", {{"Yes", 0, [&] { ++yes; }}});
  ASSERT_TRUE(d.Run("wait 0.5"));
  ASSERT_TRUE(d.Run("tap-text Yes")) << d.driver.LastError();
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(blocked, 0);
  // This Yes only counts and does not close its window, so the dialog has to be closed here before
  // a tap can reach the blocker. The point 540 960 is the middle of a 1080 by 1920 screen.
  d.PopUps().Close();
  ASSERT_TRUE(d.Run("wait 0.5"));
  ASSERT_TRUE(d.Run("tap 540 960"));
  EXPECT_EQ(blocked, 1);
}

TEST(HudDriver, MashingButtonsNeverStacksWindowsOrLeavesABlocker) {
  DrivenHud d;
  // Double taps, a tap during a slide, the back key during a dialog, undo during a hint.
  const char* lines[] = {"tap-text New",   "tap-text New",  "tap-text New",  "tap-text Restart This Game",
                         "tap-node Hints", "tap-node Undo", "tap-node Hints"};
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    // The outcome is not checked, because a tap in this sequence may find its target already gone.
    // What counts is the state at the end.
    d.Run(line);
  }
  PopUpManager* popUps = &d.PopUps();
  d.AddWindow(PopUpKind::Settings, "Settings", PopUpManager::Direction::FromLeft, true);
  popUps->ShowSettings();
  // The three requests come with no frame between them. A single OK further down must leave only
  // Settings, so repeated requests may not pile up dialogs.
  for (int i = 0; i < 3; ++i) popUps->ShowDialog("Again", "", {{"OK", 0, [popUps] { popUps->Close(); }}});
  d.Run("frames 25");
  d.Run("key back");  // a dialog without a cancelling button stays for its answer
  EXPECT_TRUE(d.Run("tap-text OK"));
  d.Run("wait 1");
  EXPECT_EQ(d.Dump().windows, std::vector<std::string>{"Settings"});
  popUps->Close();
  d.Run("wait 1");
  EXPECT_FALSE(d.app->QuitRequested());
  auto dump = d.Dump();
  EXPECT_TRUE(dump.windows.empty());
  EXPECT_FALSE(dump.Bool("hud/blocker"));
  // However often New was tapped, the restart entry must have acted exactly once.
  EXPECT_EQ(std::count(d.actions.calls.begin(), d.actions.calls.end(), "Restart"), 1);
}

}  // namespace
}  // namespace solitaire
