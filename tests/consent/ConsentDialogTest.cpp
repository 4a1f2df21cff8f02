/*
 * Drives the terms and details consent dialogs in a headless app by tapping nodes by name, then
 * checks what ends up in the consent store. A tap goes through the driver and is followed by a
 * frame, so its effects are in place when the checks run. The close callback counts into one
 * shared counter, and opened links are collected in a list instead of reaching a browser. The
 * tests keep apart an answer, which is stored, and a dialog removed from outside, which reports
 * its close but leaves the store as it was.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "consent/ConsentDetailsDialog.h"
#include "consent/ConsentDialog.h"
#include "consent/ConsentToggle.h"
#include "consent/TermsOfServiceDialog.h"
#include "platform/app/App.h"
#include "platform/consent/ConsentState.h"
#include "platform/consent/ConsentStore.h"
#include "platform/consent/UrlOpener.h"
#include "platform/core/Log.h"
#include "platform/headless/Driver.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/scene/Node.h"
#include "platform/storage/FrameworkStore.h"

namespace solitaire {
namespace {

using namespace platform;

constexpr std::string_view kAds = ConsentStore::kAdsKey;

// An app with the dialogs' store, a driver to tap them like a finger, and a recorder for links.
class ConsentDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Returning true reports the link as opened. The lambda captures the fixture, which is why
    // TearDown has to replace it before the fixture is gone.
    SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    loop.RunFrames(1);
  }
  void TearDown() override { SetUrlOpener({}); }

  // A failed assertion here leaves only this helper, not the calling test, so later checks of the
  // test may fail as a consequence.
  void Tap(const std::string& node) {
    ASSERT_EQ(driver.Execute("tap-node " + node), Driver::Outcome::Continue) << err.str();
    loop.RunFrames(1);
  }
  ConsentDialog* OpenTerms() {
    ConsentDialog* d = TermsOfServiceDialog::Show(
        app, consent, {"https://t.example/terms", "https://t.example/privacy"}, [this] { ++closed; });
    loop.RunFrames(2);
    return d;
  }
  ConsentDialog* OpenDetails(std::vector<ConsentSection> sections) {
    ConsentDialog* d = ConsentDetailsDialog::Show(app, consent, std::move(sections),
                                                  {{"One", "https://a.example/1"}, {"Two", "https://a.example/2"}},
                                                  [this] { ++closed; });
    loop.RunFrames(2);
    return d;
  }
  // The type is left at its default, which the details dialog shows as a switch. The key names the
  // store entry that the switch writes.
  static ConsentSection AdsToggle() {
    ConsentSection s;
    s.key = std::string(kAds);
    s.title = "Ads Personalization";
    s.text = "When enabled, you'll see ads that are more relevant to you.";
    return s;
  }

  LogCapture log;
  // The store outlives the app: dialogs still open when the app ends report their close.
  FrameworkStore store;
  std::shared_ptr<ConsentStore> consent = std::make_shared<ConsentStore>(store);
  App app;
  // The loop and the driver work on the app, so they are declared after it and destroyed before
  // it.
  HeadlessLoop loop{app};
  std::ostringstream out, err;
  Driver driver{app, loop, out, err};
  std::vector<std::string> opened;
  // Counts the closes of both kinds of dialog. It is not reset between dialogs unless a test does
  // so itself.
  int closed = 0;
};

TEST_F(ConsentDialogTest, TermsDialogRecordsTheAnswerOfEachWayOut) {
  struct Case {
    const char* node;
    ConsentState terms;
  };
  // Leaving through Close counts as a refusal, just like the decline button.
  const Case cases[] = {
      {"AcceptButton", ConsentState::Yes}, {"DeclineButton", ConsentState::No}, {"Close", ConsentState::No}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.node);
    // All rows share one fixture, so the answer and the counter of the previous row have to be
    // cleared first.
    consent->SetTermsOfService(ConsentState::NotAsked);
    closed = 0;
    ConsentDialog* terms = OpenTerms();
    ASSERT_EQ(ConsentDialog::FindOpen(app), terms);
    EXPECT_EQ(ConsentDialog::FindOpen(app)->GetKind(), ConsentDialog::Kind::TermsOfService);
    Tap(c.node);
    EXPECT_EQ(consent->TermsOfService(), c.terms);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ConsentDialog::FindOpen(app), nullptr);
    EXPECT_EQ(app.GetWorld().Find("ConsentTermsDialog", true), nullptr);
  }
}

TEST_F(ConsentDialogTest, TermsLinksOpenTheirPagesAndKeepTheDialogOpen) {
  OpenTerms();
  Tap("TermsLink");
  Tap("PrivacyLink");
  EXPECT_EQ(opened, (std::vector<std::string>{"https://t.example/terms", "https://t.example/privacy"}));
  EXPECT_EQ(closed, 0);
  EXPECT_NE(ConsentDialog::FindOpen(app), nullptr);
  // Reading the linked pages is not an answer, so the state stays unasked.
  EXPECT_EQ(consent->TermsOfService(), ConsentState::NotAsked);
}

TEST_F(ConsentDialogTest, TheCloseIsReportedOnceHoweverItComes) {
  ConsentDialog* dialog = OpenTerms();
  // The second call comes before any frame has run, so it meets a dialog that is already closing
  // and must not report again.
  dialog->Close();
  dialog->Close();
  loop.RunFrames(2);
  EXPECT_EQ(closed, 1);

  // Removed with its scene, never closed: its waiter still hears of it, once.
  closed = 0;
  OpenTerms();
  app.GetWorld().Find("ConsentTermsDialog", true)->Destroy();
  loop.RunFrames(2);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(consent->TermsOfService(), ConsentState::NotAsked);
}

TEST_F(ConsentDialogTest, TheAdsToggleWritesItsKeyAtEveryFlipAndOnClosing) {
  OpenDetails({AdsToggle()});
  auto* toggle = app.GetWorld().Find("ConsentDetailsDialog", true)->GetComponentInChildren<ConsentToggle>();
  ASSERT_NE(toggle, nullptr);
  EXPECT_TRUE(toggle->IsOn());  // not asked yet: the section's default
  // The first tap turns the default on into off, and the store follows at once, while the dialog
  // is still open.
  Tap("Toggle_Publicidad");
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_EQ(consent->Get(kAds), ConsentState::No);
  Tap("Toggle_Publicidad");
  EXPECT_EQ(consent->Get(kAds), ConsentState::Yes);
  // Link names count from zero, so Link1 is the second link, the one ending in 2.
  Tap("Link1");
  EXPECT_EQ(opened, std::vector<std::string>{"https://a.example/2"});
  Tap("CloseButton");
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(consent->Get(kAds), ConsentState::Yes);

  // A stored No shows the switch off, and closing untouched keeps it; untouched default is recorded.
  consent->Set(kAds, ConsentState::No);
  OpenDetails({AdsToggle()});
  EXPECT_FALSE(app.GetWorld().Find("ConsentDetailsDialog", true)->GetComponentInChildren<ConsentToggle>()->IsOn());
  Tap("Close");
  EXPECT_EQ(consent->Get(kAds), ConsentState::No);
  consent->Set(kAds, ConsentState::NotAsked);
  OpenDetails({AdsToggle()});
  Tap("CloseButton");
  EXPECT_EQ(consent->Get(kAds), ConsentState::Yes);
  // The counter was never reset in this test: one close after the flips, one with the stored No,
  // one with the untouched default. The removal below makes it four.
  EXPECT_EQ(closed, 3);

  // Removed with its scene: the close is reported, but nothing was answered.
  consent->Set(kAds, ConsentState::NotAsked);
  OpenDetails({AdsToggle()});
  app.GetWorld().Find("ConsentDetailsDialog", true)->Destroy();
  loop.RunFrames(1);
  EXPECT_EQ(closed, 4);
  EXPECT_EQ(consent->Get(kAds), ConsentState::NotAsked);
}

TEST_F(ConsentDialogTest, AButtonSectionRunsItsActionOnly) {
  ConsentSection analytics;
  analytics.type = ConsentSection::Type::Button;
  analytics.title = "Game Analytics";
  analytics.text = "The collected data allows us to optimize the gameplay.";
  analytics.buttonLabel = "Open Analytics Dashboard";
  int pressed = 0;
  analytics.onPress = [&] { ++pressed; };
  OpenDetails({AdsToggle(), analytics});
  // Sections count from zero too: the ads switch is section 0 and the analytics button section 1.
  Tap("Section1Button");
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(closed, 0);
  // The untouched default of the switch is recorded on closing, and the dialog is still open here.
  EXPECT_EQ(consent->Get(kAds), ConsentState::NotAsked);
}

TEST_F(ConsentDialogTest, PanelsFitLandscapeScreensAndStayTappable) {
  // The size is set before the dialog opens, so the panel is laid out for landscape from the
  // start.
  app.GetScreen().SetSize(1920, 1080);
  loop.RunFrames(2);
  OpenDetails({AdsToggle()});
  Node* panel = app.GetWorld().Find("ConsentDetailsDialog", true)->Find("Panel");
  ASSERT_NE(panel, nullptr);
  const Rect r = panel->WorldRect();
  EXPECT_GE(r.y, 0);
  // Half a unit of tolerance allows for rounding in the layout.
  EXPECT_LE(r.YMax(), 1080.5f);
  EXPECT_GE(r.x, 0);
  EXPECT_LE(r.XMax(), 1920.5f);
  // Fitting on the screen is not enough: the switch must also take a tap, which turns the default
  // on into No.
  Tap("Toggle_Publicidad");
  EXPECT_EQ(consent->Get(kAds), ConsentState::No);
}

}  // namespace
}  // namespace solitaire
