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
#include "screens/PopUpManager.h"
#include "services/FrameworkPrefs.h"
#include "services/GDPRManager.h"
#include "services/LocalizationManager.h"
#include "tests/support/TempFolder.h"

namespace solitaire {
namespace {

namespace fs = std::filesystem;

struct Window {
  const char* name;
  std::function<void(HeadlessSession&)> open;
  std::function<void(HeadlessSession&)> close;
};

void Line(HeadlessSession& s, const std::string& line) {
  ASSERT_EQ(s.GetDriver().Execute(line), platform::Driver::Outcome::Continue)
      << line << ": " << s.GetDriver().LastError();
}

PopUpManager& PopUps(HeadlessSession& s) { return *PopUpManager::Instance(s.GetApp()); }
void ClosePopUp(HeadlessSession& s) {
  PopUps(s).Close();
  Line(s, "wait 1");
}
void Destroy(HeadlessSession& s, const char* root) {
  if (platform::Node* n = s.GetApp().GetWorld().Find(root)) n->Destroy();
  Line(s, "frames 2");
}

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
         for (int i = 0; i < 12; ++i) Line(s, "key backspace");
         Line(s, "type WWWWWWWWWWWWWWW");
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
         Line(s, "key back");
         ClosePopUp(s);
       }},
      {"main menu", [](HeadlessSession& s) { Line(s, "tap-node Back"); },
       [](HeadlessSession& s) { Line(s, "tap-node MenuPlay"); }},
      {"terms dialog",
       [](HeadlessSession& s) {
         auto store = std::make_shared<platform::ConsentStore>(FrameworkPrefs::Of(s.GetApp()));
         TermsOfServiceDialog::Show(s.GetApp(), store, {"https://a.example/t", "https://a.example/p"}, nullptr);
       },
       [](HeadlessSession& s) { Destroy(s, "ConsentTermsDialog"); }},
      {"privacy settings",
       [](HeadlessSession& s) {
         platform::SetConsentRegionOverride(platform::ConsentRegionOverride::Inside);
         s.GetApp().Instances().Find<GDPRManager>()->ShowGdprSeleccionar();
       },
       [](HeadlessSession& s) {
         platform::SetConsentRegionOverride(platform::ConsentRegionOverride::Outside);
         Destroy(s, "ConsentDetailsDialog");
       }},
  };
  return windows;
}

TEST(TextFit, EveryTextFitsItsBoxInEveryLanguageAndOrientation) {
  platform::LogCapture quiet;
  std::ostringstream out, err;
  SessionOptions options;
  options.dataDir = testsupport::ProcessTempPath("solitaire-text-fit");
  fs::remove_all(options.dataDir);
  options.seed = 3;
  options.writeLogFile = false;
  options.noLogo = true;
  options.consentRegion = platform::ConsentRegionOverride::Outside;
  HeadlessSession s(options, out, err);
  auto renderer = std::make_unique<platform::SoftwareRenderer>();
  platform::SoftwareRenderer* drawer = renderer.get();
  s.GetApp().SetRenderer(std::move(renderer));
  Line(s, "wait 4");
  Line(s, "settle");
  auto* texts = s.GetApp().Instances().Find<LocalizationManager>();
  ASSERT_NE(texts, nullptr);
  const std::vector<std::string> languages = texts->Languages();
  ASSERT_EQ(languages.size(), 10u);

  int checked = 0;
  for (const Window& window : Windows()) {
    SCOPED_TRACE(window.name);
    window.open(s);
    Line(s, "wait 1");
    for (const char* size : {"1080 1920", "1920 1080"}) {
      Line(s, std::string("resize ") + size);
      for (const std::string& language : languages) {
        SCOPED_TRACE(language + " at " + size);
        Line(s, "language " + language);
        Line(s, "frames 3");
        for (const platform::TextBox& t : drawer->Texts(s.GetApp().GetWorld())) {
          ++checked;
          EXPECT_TRUE(t.width <= t.boxWidth && t.height <= t.boxHeight)
              << t.node->Path() << " \"" << t.node->GetComponent<platform::Text>()->GetText() << "\" is " << t.width
              << "x" << t.height << " at " << t.pixels << " px in a box of " << t.boxWidth << "x" << t.boxHeight;
        }
      }
    }
    Line(s, "resize 1080 1920");
    window.close(s);
    Line(s, "wait 1");
  }
  EXPECT_GT(checked, 0);
  fs::remove_all(options.dataDir);
}

}  // namespace
}  // namespace solitaire
