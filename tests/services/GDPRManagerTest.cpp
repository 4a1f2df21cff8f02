/*
 * Checks when consent is asked for, what each answer writes to the store, and that a waiting
 * callback runs exactly once. A request ends at once or opens a dialog, depending on the region
 * override and the stored answers; the tests then tap nodes through the driver and read the result
 * from the store, the manager and the driver's dump. The helpers run frames after a request or a
 * tap so that a dialog has opened or closed before the checks. The URL opener and the region
 * override live outside the fixture and are put back after each test.
 */
#include "services/GDPRManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "consent/ConsentDialog.h"
#include "platform/app/App.h"
#include "platform/consent/ConsentRegion.h"
#include "platform/consent/ConsentState.h"
#include "platform/consent/ConsentStore.h"
#include "platform/consent/UrlOpener.h"
#include "platform/core/Log.h"
#include "platform/headless/Driver.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/scene/Node.h"
#include "platform/storage/FrameworkStore.h"
#include "services/ConsentDriverExtensions.h"
#include "tests/support/DriverDump.h"
#include "tests/support/TempFolder.h"

namespace solitaire {
namespace {

using platform::ConsentRegionOverride;
using platform::ConsentState;
using platform::ConsentStore;
using platform::Driver;
using solitaire::ConsentDialog;

constexpr const char* kAds = "Publicidad";
constexpr const char* kAnalytics = "Analiticas";

// A managers node with the consent manager over a framework store, and a driver that taps like a finger.
class GDPRManagerTest : public ::testing::Test {
 protected:
  // The opener records links instead of opening them and reports success. It holds this, so
  // TearDown has to replace it before the fixture goes.
  void SetUp() override {
    platform::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    RegisterConsentDriverExtensions(driver);
    manager = Make(store);
  }
  void TearDown() override {
    platform::SetUrlOpener({});
    platform::SetConsentRegionOverride(ConsentRegionOverride::Auto);
  }

  // Store, address and product name are set before the first frame runs. Each call adds a root
  // node of its own, and the pointer is good only while that manager lives: the second one in the
  // last test is removed, so its result is not kept.
  GDPRManager* Make(platform::FrameworkStore& s) {
    GDPRManager* m = app.GetWorld().CreateNode("Managers")->AddComponent<GDPRManager>();
    m->SetStore(&s);
    m->SetWebAddress("https://games.example.com/");
    m->SetProductName("Klondike Solitaire");
    loop.RunFrames(1);
    return m;
  }
  static void Region(bool inside) {
    platform::SetConsentRegionOverride(inside ? ConsentRegionOverride::Inside : ConsentRegionOverride::Outside);
  }
  void Try() {
    manager->TryShowGDPRConsent([this] { ++calls; });
    loop.RunFrames(2);
  }
  // A failed ASSERT leaves only this helper; the test itself runs on, so its later checks may fail
  // as a consequence.
  void Tap(const std::string& node) {
    ASSERT_EQ(driver.Execute("tap-node " + node), Driver::Outcome::Continue) << err.str();
    loop.RunFrames(1);
  }
  std::string Dialog() { return testsupport::ReadDump(driver).String("consent/dialog"); }

  platform::LogCapture log;
  // The store outlives the app, as the app's own store does (its world goes first).
  platform::FrameworkStore store;
  platform::App app;
  platform::HeadlessLoop loop{app};
  std::ostringstream out, err;
  Driver driver{app, loop, out, err};
  GDPRManager* manager = nullptr;
  std::vector<std::string> opened;
  int calls = 0;
};

// One missing answer is enough to ask inside the region: ads Yes with analytics NotAsked opens the
// dialog, while No and Yes together count as answered. Outside, an empty store asks nothing.
TEST_F(GDPRManagerTest, TheTermsDialogOpensOnlyInsideTheRegionWithAnAnswerMissing) {
  struct Case {
    const char* name;
    bool inside;
    ConsentState ads, analytics;
    bool dialog;
  };
  const Case cases[] = {
      {"outside, nothing stored", false, ConsentState::NotAsked, ConsentState::NotAsked, false},
      {"inside, both stored", true, ConsentState::No, ConsentState::Yes, false},
      {"inside, only ads stored", true, ConsentState::Yes, ConsentState::NotAsked, true},
      {"inside, only analytics stored", true, ConsentState::NotAsked, ConsentState::No, true},
      {"inside, nothing stored", true, ConsentState::NotAsked, ConsentState::NotAsked, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Region(c.inside);
    // The case before may have stored both answers through AcceptButton.
    store.DeleteAll();
    ConsentStore consent(store);
    // Setting NotAsked leaves no key behind, which the HasKey checks below rely on.
    consent.Set(kAds, c.ads);
    consent.Set(kAnalytics, c.analytics);
    calls = 0;
    // Called directly and not through Try, because calls has to be read before a frame runs.
    manager->TryShowGDPRConsent([this] { ++calls; });
    // Without a dialog the callback has run before the call returns.
    EXPECT_EQ(calls, c.dialog ? 0 : 1);
    loop.RunFrames(2);
    EXPECT_EQ(Dialog(), c.dialog ? "terms" : "none");
    EXPECT_EQ(manager->IsDialogOpen(), c.dialog);
    if (c.dialog) Tap("AcceptButton");
    EXPECT_EQ(calls, 1);
    if (!c.dialog) {
      // Nothing was written: what was stored is all there is.
      EXPECT_EQ(store.HasKey(kAds), c.ads != ConsentState::NotAsked);
      EXPECT_EQ(store.HasKey(kAnalytics), c.analytics != ConsentState::NotAsked);
    }
  }
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0);
}

// An answer is stored as 2 for yes and 1 for no, the same under both keys. Closing the dialog
// without choosing counts as a refusal, so the next start does not ask again.
TEST_F(GDPRManagerTest, InsideTheRegionBothKeysTakeTheTermsAnswer) {
  struct Case {
    const char* node;
    bool yes;
  };
  const Case cases[] = {{"AcceptButton", true}, {"DeclineButton", false}, {"Close", false}};
  Region(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.node);
    store.DeleteAll();
    calls = 0;
    Try();
    Tap(c.node);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Dialog(), "none");
    const int expected = c.yes ? 2 : 1;
    EXPECT_EQ(store.GetInt(kAds), expected);
    EXPECT_EQ(store.GetInt(kAnalytics), expected);
    EXPECT_EQ(manager->IsAdsConsent(), c.yes);
    EXPECT_EQ(manager->IsAnalyticsConsent(), c.yes);
    EXPECT_EQ(manager->IsTermsOfServiceAccepted(), c.yes);
    // Answered: the next start asks nothing.
    Try();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Dialog(), "none");
  }
}

TEST_F(GDPRManagerTest, EachCallbackRunsOnceHoweverOftenTheCloseIsReported) {
  Region(true);
  // A counter of its own shows that the second request's callback is kept beside the first and
  // does not replace it.
  int second = 0;
  manager->TryShowGDPRConsent([this] { ++calls; });
  loop.RunFrames(1);
  // A second request while the dialog is open waits for the same dialog.
  manager->TryShowGDPRConsent([&] { ++second; });
  loop.RunFrames(1);
  EXPECT_EQ(app.GetWorld().FindComponents<ConsentDialog>(true).size(), 1u);
  ConsentDialog* dialog = ConsentDialog::FindOpen(app);
  ASSERT_NE(dialog, nullptr);
  dialog->Close();
  dialog->Close();
  loop.RunFrames(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(store.GetInt(kAds), 1);

  // A dialog removed with its scene still ends the step, once.
  store.DeleteAll();
  // The closed dialog has stored No under both keys; had the store not been cleared, this request
  // would end at once and leave no node to destroy.
  Try();
  app.GetWorld().Find("ConsentTermsDialog", true)->Destroy();
  loop.RunFrames(2);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(store.GetInt(kAnalytics), 1);
}

// The product name is query data: & becomes %26, = becomes %3D, # becomes %23 and / becomes %2F,
// so none of them can start a new parameter, a fragment or a path step. The address may end with a
// slash or not; the link has exactly one before GDPR.
TEST_F(GDPRManagerTest, LinksCarryTheProductNameEscapedAndOpenFromTheDialog) {
  struct Case {
    const char* base;
    const char* product;
    const char* terms;
    const char* privacy;
  };
  const Case cases[] = {
      {"https://games.example.com/", "Klondike Solitaire",
       "https://games.example.com/GDPR/terms_conditions.php?appName=Klondike%20Solitaire",
       "https://games.example.com/GDPR/private_policy.php?appName=Klondike%20Solitaire"},
      {"https://m.example", "Cards&Kings=1#top?",
       "https://m.example/GDPR/terms_conditions.php?appName=Cards%26Kings%3D1%23top%3F",
       "https://m.example/GDPR/private_policy.php?appName=Cards%26Kings%3D1%23top%3F"},
      {"https://m.example", "Solitaire/../admin",
       "https://m.example/GDPR/terms_conditions.php?appName=Solitaire%2F..%2Fadmin",
       "https://m.example/GDPR/private_policy.php?appName=Solitaire%2F..%2Fadmin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    manager->SetWebAddress(c.base);
    manager->SetProductName(c.product);
    EXPECT_EQ(manager->TermsOfServiceLink(), c.terms);
    EXPECT_EQ(manager->PrivacyPolicyLink(), c.privacy);
  }
  Region(true);
  Try();
  Tap("TermsLink");
  Tap("PrivacyLink");
  // The loop leaves its last address and name set, so the dialog's links are those of cases[2].
  EXPECT_EQ(opened, (std::vector<std::string>{cases[2].terms, cases[2].privacy}));
  EXPECT_EQ(Dialog(), "terms");
}

TEST_F(GDPRManagerTest, TheDetailedDialogOpensOnlyInsideAndItsToggleWritesPublicidad) {
  Region(false);
  manager->ShowGdprSeleccionar();
  loop.RunFrames(2);
  EXPECT_EQ(Dialog(), "none");

  Region(true);
  // Stored as Yes first, so that a single tap on the toggle has to turn it into No.
  ConsentStore(store).Set(kAds, ConsentState::Yes);
  manager->ShowGdprSeleccionar();
  manager->ShowGdprSeleccionar();  // a second press while open opens nothing more
  loop.RunFrames(2);
  EXPECT_EQ(Dialog(), "details");
  EXPECT_EQ(app.GetWorld().FindComponents<ConsentDialog>(true).size(), 1u);
  Tap("Toggle_Publicidad");
  EXPECT_FALSE(manager->IsAdsConsent());
  Tap("Section1Button");  // "Open Analytics Dashboard" only logs
  EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "Open Analytics Dashboard"));
  Tap("Link1");
  EXPECT_EQ(opened, std::vector<std::string>{manager->PrivacyPolicyLink()});
  Tap("CloseButton");
  EXPECT_EQ(Dialog(), "none");
  EXPECT_EQ(store.GetInt(kAds), 1);
  EXPECT_FALSE(store.HasKey(kAnalytics));
}

// The framework store could not be read as it was left: the answers are gone and asked again.
TEST_F(GDPRManagerTest, ADamagedOrForeignStoreAsksAgain) {
  struct Case {
    const char* name;
    bool garbage;           // the file's bytes are not a store at all
    const char* reopenKey;  // else: answered with "key A", reopened with this key
  };
  const Case cases[] = {{"damaged file", true, "key A"}, {"sealed with another key", false, "key B"}};
  Region(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempFolder folder;
    const auto file = folder / "framework.db";
    if (c.garbage) {
      // The temporary stream closes at the end of the statement, so the bytes are in the file
      // before the store opens it.
      std::ofstream(file, std::ios::binary) << std::string(2048, '\x7f');
    } else {
      // Lives only in this block, so it is gone before the same file is opened again.
      platform::FrameworkStore first(file);
      first.SetEncryption(true, "key A");
      ConsentStore(first).Set(kAds, ConsentState::Yes);
      ConsentStore(first).Set(kAnalytics, ConsentState::Yes);
    }
    platform::FrameworkStore reopened(file);
    reopened.SetEncryption(true, c.reopenKey);
    manager->SetStore(&reopened);
    calls = 0;
    Try();
    EXPECT_EQ(Dialog(), "terms");
    EXPECT_GE(log.Count(platform::LogLevel::Warning), 1);
    Tap("AcceptButton");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(manager->IsAdsConsent());
    // The manager was given the address of reopened, which is destroyed at the end of this pass,
    // so it goes back to the fixture's store first.
    manager->SetStore(&store);
  }
}

TEST_F(GDPRManagerTest, TheDumpShowsStatesRegionAndDialog) {
  Region(true);
  Try();
  testsupport::DumpState consent = testsupport::ReadDump(driver);
  EXPECT_EQ(consent.Bool("consent/manager"), true);
  EXPECT_EQ(consent.Bool("consent/applicable"), true);
  EXPECT_EQ(consent.String("consent/Publicidad"), "NotAsked");
  EXPECT_EQ(consent.String("consent/dialog"), "terms");
  Tap("DeclineButton");
  consent = testsupport::ReadDump(driver);
  EXPECT_EQ(consent.String("consent/Publicidad"), "No");
  EXPECT_EQ(consent.String("consent/Analiticas"), "No");
  EXPECT_EQ(consent.String("consent/termsOfService"), "No");
  EXPECT_EQ(consent.String("consent/dialog"), "none");
}

TEST_F(GDPRManagerTest, ASecondManagerRemovesItsObject) {
  EXPECT_EQ(GDPRManager::Instance(), manager);
  platform::FrameworkStore other;
  Make(other);
  loop.RunFrames(1);
  EXPECT_EQ(GDPRManager::Instance(), manager);
  EXPECT_EQ(app.GetWorld().FindComponents<GDPRManager>(true).size(), 1u);
  int managerNodes = 0;
  // Adds 1 for each root of that name: the second manager's whole node has to go, not just its
  // component.
  for (platform::Node* root : app.GetWorld().Roots()) managerNodes += root->Name() == "Managers";
  EXPECT_EQ(managerNodes, 1);
}

}  // namespace
}  // namespace solitaire
