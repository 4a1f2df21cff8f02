// Every text of every window fits its box in every language of the translation file, portrait and
// landscape: the real app in-process, its windows opened as the game opens them, the language chosen
// as the player chooses it (the driver line `language CODE`), each layout drawn by the software
// renderer, which reports the size each text was drawn at beside its box (after shrinking to fit and
// wrapping). A window is one entry of the table below.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessSession.h"
#include "consent/ConsentDetailsDialog.h"
#include "consent/TermsOfServiceDialog.h"
#include "game/StageManager.h"
#include "game/StorageNotice.h"
#include "platform/app/App.h"
#include "platform/consent/ConsentRegion.h"
#include "platform/consent/ConsentStore.h"
#include "platform/core/Log.h"
#include "platform/headless/Driver.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/scene/Node.h"
#include "platform/storage/FrameworkStore.h"
#include "platform/ui/Text.h"
#include "screens/OptionsKit.h"
#include "screens/PopUpManager.h"
#include "screens/RulesScreen.h"
#include "screens/SettingsScreen.h"
#include "services/FrameworkPrefs.h"
#include "services/GDPRManager.h"
#include "services/LocalizationManager.h"
#include "services/RateManager.h"
#include "settings/GameSettings.h"
#include "tests/e2e/SessionOptionsFor.h"
#include "tests/support/TempFolder.h"

namespace solitaire {
namespace {

namespace fs = std::filesystem;

// One thing to measure: how to bring it up and how to remove it. All entries run on the same
// session, so close has to lead back to the bare table, with any setting that blocks the next
// entry put back.
struct Window {
  const char* name;
  std::function<void(HeadlessSession&)> open;
  std::function<void(HeadlessSession&)> close;
  std::function<void(HeadlessSession&)> shown = nullptr;  // after each change of language or size
};

// The assertion leaves only this helper: a refused line marks the test as failed, but the caller
// carries on with its next step.
void Line(HeadlessSession& s, const std::string& line) {
  ASSERT_EQ(s.GetDriver().Execute(line), platform::Driver::Outcome::Continue)
      << line << ": " << s.GetDriver().LastError();
}

PopUpManager& PopUps(HeadlessSession& s) { return *PopUpManager::Instance(s.GetApp()); }
void ClosePopUp(HeadlessSession& s) {
  PopUps(s).Close();
  Line(s, "wait 1");
}
// For windows closed by removing their root node and not through the pop-up manager. A root that
// is not there is passed over.
void Destroy(HeadlessSession& s, const char* root) {
  if (platform::Node* n = s.GetApp().GetWorld().Find(root)) n->Destroy();
  Line(s, "frames 2");
}
// Gives the running app's own settings, so a value written through it acts on the open session and
// stays until it is written back.
GameSettings& Settings(HeadlessSession& s) { return GameSettings::Instance(s.GetApp()); }
void OpenSettings(HeadlessSession& s) {
  PopUps(s).ShowSettings();
  Line(s, "wait 1");
}
// A window over the settings window: both go.
void CloseTwo(HeadlessSession& s) {
  ClosePopUp(s);
  ClosePopUp(s);
}
// The end depends on the height of the rows, which changes with language and screen size. That is
// why the entry below also runs this as its shown step, before every measurement.
void ScrollRulesToTheEnd(HeadlessSession& s) {
  auto* rows = s.GetApp().GetWorld().Find(RulesScreen::NODE_NAME)->FindDescendant("Text")->GetComponent<ScrollRows>();
  rows->ScrollTo(rows->MaxOffset());
  Line(s, "frames 2");
}

// Built once, on the first call, and run from top to bottom. The order counts: an entry meets the
// settings that earlier ones left changed, such as isGameStarted, which the solution question sets
// and does not clear.
const std::vector<Window>& Windows() {
  static const std::vector<Window> windows = {
      {"table and HUD", [](HeadlessSession&) {}, [](HeadlessSession&) {}},
      {"new-game menu", [](HeadlessSession& s) { Line(s, "tap-node New"); },
       [](HeadlessSession& s) { Line(s, "tap 540 1500"); }},
      {"no-hints notice", [](HeadlessSession& s) { s.GetApp().GetWorld().Find("NoHints", true)->SetActive(true); },
       [](HeadlessSession& s) { s.GetApp().GetWorld().Find("NoHints", true)->SetActive(false); }},
      {"dialog (not saved)", [](HeadlessSession& s) { StorageNotice::WriteFailed(s.GetApp()); }, ClosePopUp},
      {"dialog (solution done)",
       [](HeadlessSession& s) {
         // The buttons have no callbacks, because none is tapped: the text is measured and the
         // manager closes the window.
         PopUps(s).ShowDialog("DONE", "Would you like to start a new game?",
                              {ResultButtonData("New Game", 2, nullptr), ResultButtonData("Restart", 0, nullptr)});
       },
       ClosePopUp},
      {"result window",
       [](HeadlessSession& s) { PopUps(s).ShowResult("", {}, true, {ResultButtonData("New Game", 2, nullptr)}); },
       ClosePopUp},
      {"game-over result",
       [](HeadlessSession& s) { PopUps(s).ShowResult("", {}, false, {ResultButtonData("New Game", 2, nullptr)}); },
       ClosePopUp},
      {"win window", [](HeadlessSession& s) { PopUps(s).ShowWin(nullptr); }, ClosePopUp},
      {"daily result",
       [](HeadlessSession& s) {
         // Gives both kinds of row, a label with a value beside it and a label alone, as each is
         // laid out and measured.
         const platform::Color white{1, 1, 1, 1};
         PopUps(s).ShowScroll(
             "Total Score",
             {ResultTextLineData("Total Score", white, true, "12,345", white), ResultTextLineData("", white),
              ResultTextLineData("", white), ResultTextLineData("Pleace check your network connection", white)},
             true, {ResultButtonData("Continue", 1, nullptr)});
       },
       ClosePopUp},
      // With the widest name the editor takes: twelve W.
      {"calendar",
       [](HeadlessSession& s) {
         PopUps(s).ShowCalendar();
         Line(s, "wait 1");
         Line(s, "tap-node PlayerName");
         // Twelve backspaces clear even a name of the full length. Fifteen W are then typed, three
         // more than the editor takes, so the name is certain to end at its limit.
         for (int i = 0; i < 12; ++i) Line(s, "key backspace");
         Line(s, "type WWWWWWWWWWWWWWW");
         // Finishes the editing, so this entry measures the calendar with the long name in it; the
         // next entry measures the editor while it is open.
         Line(s, "key enter");
       },
       ClosePopUp},
      {"player-name editor",
       [](HeadlessSession& s) {
         PopUps(s).ShowCalendar();
         Line(s, "wait 1");
         Line(s, "tap-node PlayerName");
       },
       [](HeadlessSession& s) {
         // The editor lies over the calendar, so it is left first and the calendar closed after
         // it.
         Line(s, "key back");
         ClosePopUp(s);
       }},
      {"settings window", OpenSettings, ClosePopUp},
      {"language list",
       [](HeadlessSession& s) {
         OpenSettings(s);
         Line(s, "tap-node LanguagePicker");
       },
       [](HeadlessSession& s) {
         // The list is closed first, then the settings window that owns it.
         s.GetApp().GetWorld().Find(SettingsScreen::NODE_NAME)->GetComponent<SettingsScreen>()->CloseLanguageList();
         ClosePopUp(s);
       },
       [](HeadlessSession& s) {  // a change of size closes the list
         s.GetApp().GetWorld().Find(SettingsScreen::NODE_NAME)->GetComponent<SettingsScreen>()->OnLanguagePicker();
         Line(s, "frames 2");
       }},
      {"question on a scoring change",
       [](HeadlessSession& s) {
         // The tap brings up a question over the settings window, so two windows have to be closed
         // afterwards.
         OpenSettings(s);
         Line(s, "tap-node ScoringVegas");
       },
       CloseTwo},
      {"cumulative score's reset",
       [](HeadlessSession& s) {
         // Set before the window opens, so that the reset control is there to be tapped.
         Settings(s).isCumulativeVegasSet = true;
         OpenSettings(s);
         Line(s, "tap-node ResetCumulative");
       },
       [](HeadlessSession& s) {
         // The windows go first and the flag is put back after them, so the setting does not
         // change under an open window.
         CloseTwo(s);
         Settings(s).isCumulativeVegasSet = false;
       }},
      {"draw mode refused in a daily challenge",
       [](HeadlessSession& s) {
         // The refusal appears only while the running game counts as a daily challenge, so the
         // flag is raised before the tap and lowered on closing.
         Settings(s).isCalendarGame = true;
         OpenSettings(s);
         Line(s, "tap-node DrawOne");
       },
       [](HeadlessSession& s) {
         CloseTwo(s);
         Settings(s).isCalendarGame = false;
       }},
      {"closing refused in a daily challenge",
       [](HeadlessSession& s) {
         Settings(s).isCalendarGame = true;
         OpenSettings(s);
         // Makes the challenge's draw mode the opposite of the player's, for example true when
         // isOneCardSet is false. Leaving the settings with the two in disagreement is what gets
         // refused.
         Settings(s).calendarIsOneCardSet = !Settings(s).isOneCardSet;
         Line(s, "tap-node SettingsBack");
       },
       [](HeadlessSession& s) {
         CloseTwo(s);
         Settings(s).isCalendarGame = false;
         // Both values agree again, so later entries can close the settings window.
         Settings(s).calendarIsOneCardSet = Settings(s).isOneCardSet;
       }},
      {"table picker", [](HeadlessSession& s) { PopUps(s).ShowPlayBackground(nullptr); }, ClosePopUp},
      {"card back picker", [](HeadlessSession& s) { PopUps(s).ShowCardBack(nullptr); }, ClosePopUp},
      {"card face picker", [](HeadlessSession& s) { PopUps(s).ShowCardFace(nullptr); }, ClosePopUp},
      {"rules window", [](HeadlessSession& s) { PopUps(s).ShowRule(); }, ClosePopUp},
      {"rules window, its end",
       [](HeadlessSession& s) {
         PopUps(s).ShowRule();
         // The window needs time to lay out its rows before there is an end to scroll to.
         Line(s, "wait 1");
         ScrollRulesToTheEnd(s);
       },
       ClosePopUp, ScrollRulesToTheEnd},
      {"statistics window", [](HeadlessSession& s) { PopUps(s).ShowStats(); }, ClosePopUp},
      {"statistics' reset question",
       [](HeadlessSession& s) {
         PopUps(s).ShowStats();
         Line(s, "wait 1");
         Line(s, "tap-node ResetStats");
       },
       CloseTwo},
      {"question before the solution",
       [](HeadlessSession& s) {
         // The question is asked only once a game has started; with the flag down the tap would
         // begin the replay.
         Settings(s).isGameStarted = true;
         Line(s, "tap-node Solution");
       },
       ClosePopUp},
      {"solution that breaks the rules", [](HeadlessSession&) { StageManager::instance()->PopUpFailedSolution(37); },
       ClosePopUp},
      {"daily result with its date",
       [](HeadlessSession& s) {
         // Written before the window is opened. Closing does not put month and day back, so they
         // hold for the entries that follow.
         Settings(s).calendarGameMonth = 9;  // the longest month names
         Settings(s).calendarGameDay = 28;
         const platform::Color white{1, 1, 1, 1};
         PopUps(s).ShowScroll("Total Score", {ResultTextLineData("Total Score", white, true, "12,345", white)}, true,
                              {ResultButtonData("Continue", 1, nullptr)});
       },
       ClosePopUp},
      {"rating dialog",
       [](HeadlessSession& s) {
         // Our record starts no rating manager: one made here opens the prompt as a trigger would.
         auto* rate = s.GetApp().Instances().Find<RateManager>();
         // A manager that already exists is used, so a second one is made only when there is none.
         if (!rate) rate = s.GetApp().GetWorld().CreateNode("RatePrompt")->AddComponent<RateManager>();
         ASSERT_NE(rate, nullptr);
         rate->OpenDialog();
       },
       [](HeadlessSession& s) {
         // Leaves the dialog by its own refusal before the node is destroyed. The lookup is not
         // checked here, so the manager must still be registered.
         s.GetApp().Instances().Find<RateManager>()->OnNotNow();
         Destroy(s, "RatePrompt");
       }},
      {"toast", [](HeadlessSession& s) { Line(s, "toast 600 Come play with us!"); },
       [](HeadlessSession& s) { Line(s, "wait 602"); }},
      {"main menu", [](HeadlessSession& s) { Line(s, "tap-node Back"); },
       [](HeadlessSession& s) { Line(s, "tap-node MenuPlay"); }},
      {"terms dialog",
       [](HeadlessSession& s) {
         // The session starts outside consent law and so never shows this dialog itself; it is
         // opened directly, on a store over the app's own preferences.
         auto store = std::make_shared<platform::ConsentStore>(FrameworkPrefs::Of(s.GetApp()));
         TermsOfServiceDialog::Show(s.GetApp(), store, {"https://a.example/t", "https://a.example/p"}, nullptr);
       },
       [](HeadlessSession& s) { Destroy(s, "ConsentTermsDialog"); }},
      {"privacy settings",
       [](HeadlessSession& s) {
         // The region has to be inside consent law while the privacy window is opened.
         platform::SetConsentRegionOverride(platform::ConsentRegionOverride::Inside);
         s.GetApp().Instances().Find<GDPRManager>()->ShowGdprSeleccionar();
       },
       [](HeadlessSession& s) {
         // The override belongs to no session, so it has to be put back here or it would reach
         // later entries and tests.
         platform::SetConsentRegionOverride(platform::ConsentRegionOverride::Outside);
         Destroy(s, "ConsentDetailsDialog");
       }},
  };
  return windows;
}

TEST(TextFit, EveryTextFitsItsBoxInEveryLanguageAndOrientation) {
  platform::LogCapture quiet;
  std::ostringstream out, err;
  SessionOptions options = e2e::SessionOptionsFor("solitaire-text-fit", 3);
  HeadlessSession s(options, out, err);
  auto renderer = std::make_unique<platform::SoftwareRenderer>();
  // The app takes ownership of the renderer on the next line. This plain pointer is kept for
  // reading the measurements and is good only while the app holds that renderer.
  platform::SoftwareRenderer* drawer = renderer.get();
  s.GetApp().SetRenderer(std::move(renderer));
  // The start and the deal have to be over before the first entry taps anything.
  Line(s, "wait 4");
  Line(s, "settle");
  auto* texts = s.GetApp().Instances().Find<LocalizationManager>();
  ASSERT_NE(texts, nullptr);
  const std::vector<std::string> languages = texts->Languages();
  // Adding or removing a language means changing this number; it catches a translation file that
  // was read only in part.
  ASSERT_EQ(languages.size(), 10u);

  int checked = 0;
  for (const Window& window : Windows()) {
    SCOPED_TRACE(window.name);
    window.open(s);
    Line(s, "wait 1");
    // The window stays open through both sizes and all ten languages, 20 layouts in all. Its texts
    // must therefore fit after a change, not only when the window is first opened.
    for (const char* size : {"1080 1920", "1920 1080"}) {
      Line(s, std::string("resize ") + size);
      for (const std::string& language : languages) {
        SCOPED_TRACE(language + " at " + size);
        Line(s, "language " + language);
        // Gives the new language and size a few frames to reach the layout before it is measured.
        Line(s, "frames 3");
        if (window.shown) window.shown(s);
        // The whole world is measured, not the named window alone, so a failure can concern a text
        // outside it; the path in the message tells which.
        for (const platform::TextBox& t : drawer->Texts(s.GetApp().GetWorld())) {
          ++checked;
          const std::string text = t.node->GetComponent<platform::Text>()->GetText();
          // Both sides have to fit: a text of 300x40 in a box of 280x60 fails on its width
          // although the height is fine. Equal sizes pass.
          EXPECT_TRUE(t.width <= t.boxWidth && t.height <= t.boxHeight)
              << t.node->Path() << " \"" << text << "\" is " << t.width << "x" << t.height << " at " << t.pixels
              << " px in a box of " << t.boxWidth << "x" << t.boxHeight;
          // A word wider than its box is cut in two where the line wraps.
          EXPECT_LE(t.widestWord, t.boxWidth) << t.node->Path() << " \"" << text << "\" has a word " << t.widestWord
                                              << " px wide at " << t.pixels << " px in a box " << t.boxWidth << " wide";
        }
      }
    }
    // Back to portrait before closing, since some entries close by a tap at fixed coordinates: 540
    // 1500 lies on a screen 1920 high but below one 1080 high.
    Line(s, "resize 1080 1920");
    window.close(s);
    Line(s, "wait 1");
  }
  // Without this the test would pass if the renderer reported no texts at all.
  EXPECT_GT(checked, 0);
  fs::remove_all(options.dataDir);
}

}  // namespace
}  // namespace solitaire
