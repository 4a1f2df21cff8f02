/*
 * Runs the start-up scene through its whole sequence: logo, optional splash panel, consent,
 * managers group, launch of the next scene. Progress is read from the manager's counters, the
 * active scene and the number of loads and TrackBase posts, while the loop advances game time. The
 * record has to be registered before the scene is loaded, since the checks on a bad record expect
 * its error right after the load. Most steps are timed from the record's animationTime. Two tests
 * build apps of their own, because each of their cases needs a different record.
 */
#include "services/LogoSceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "platform/app/App.h"
#include "platform/consent/ConsentRegion.h"
#include "platform/core/Log.h"
#include "platform/headless/Driver.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/Dispatcher.h"
#include "services/GDPRManager.h"
#include "services/LogoScene.h"
#include "services/MessageManager.h"
#include "services/OstraSettings.h"
#include "services/StartOptions.h"

namespace solitaire {
namespace {

using platform::ConsentRegionOverride;
using platform::LogLevel;

// The start-up scene over an app of its own: the real scene builder and managers template, a record
// given per test, a scene "Next" to launch (counting its loads), and the bus's TrackBase counted.
class LogoSceneTest : public ::testing::Test {
 protected:
  // The forced region outside makes the consent step close without a dialog; the tests that need
  // the dialog switch it to inside before Start.
  void SetUp() override {
    platform::SetConsentRegionOverride(ConsentRegionOverride::Outside);
    record.sceneToLoad = "Next";
    record.animationTime = 3;
    record.encryptedPlayerPrefs = false;
    record.logoBackgroundSprite = "logo/background";
    record.logoCorporationSprite = "logo/corporation";
    record.logoSoundClip = "logo/chime";
    trackBase = MessageManager::Of(app).AddObserver(LogoSceneManager::TRACK_BASE_MESSAGE,
                                                    [this](const Message&) { ++trackBasePosts; });
    app.Scenes().Register("Next", [this](platform::App&) { ++nextLoads; });
    LogoScene::RegisterResources(app);
    app.Scenes().Register(LogoScene::kSceneName, LogoScene::Build);
  }
  void TearDown() override {
    // The observer holds this, so it is taken off the bus before the fixture goes.
    MessageManager::Of(app).RemoveObserver(LogoSceneManager::TRACK_BASE_MESSAGE, trackBase);
    platform::SetConsentRegionOverride(ConsentRegionOverride::Auto);
  }

  // Registers a copy of the record, so a test has to change its fields before calling this.
  // Without a record the scene is loaded all the same, to test the error path.
  void Start(bool withRecord = true) {
    if (withRecord)
      app.GetResources().Register<OstraSettings>(OstraSettings::RESOURCE_NAME,
                                                 std::make_shared<const OstraSettings>(record));
    app.Scenes().LoadNow(LogoScene::kSceneName);
    manager = app.Instances().Find<LogoSceneManager>();
  }
  // Game time now.
  double Now() const { return app.GetTime().TimeSeconds(); }
  // Runs frames until the condition holds (at most `limit` seconds); the time it first held, or none.
  template <class F>
  std::optional<double> When(F condition, double limit = 10) {
    // The limit is compared with the game clock itself, not with the time since the call. After 3
    // seconds of logo and 5 of waiting, the default 10 would leave only 2, so the dialog test
    // passes 20.
    while (Now() < limit) {
      if (condition()) return Now();
      // A false result means the app no longer runs frames, as after a quit; the condition then
      // gets one last look below.
      if (!loop.StepFrame()) break;
    }
    return condition() ? std::optional<double>(Now()) : std::nullopt;
  }
  bool Launched() { return app.Scenes().ActiveScene() == "Next"; }

  OstraSettings record;
  platform::App app;
  platform::HeadlessLoop loop{app};
  LogoSceneManager* manager = nullptr;
  int nextLoads = 0;
  int trackBasePosts = 0;
  MessageManager::ObserverId trackBase = 0;
};

// With animationTime 3 the consent step comes at about 3 seconds and the launch at about 4.
TEST_F(LogoSceneTest, TheLogoShowsForAnimationTimeThenConsentThenManagersAndTheLaunchOneSecondLater) {
  platform::LogCapture log;
  Start();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->LogoClip(), "logo/chime");
  ASSERT_TRUE(manager->logoImage && manager->logoImage->GetSprite());
  EXPECT_EQ(manager->logoImage->GetSprite()->name, "logo/corporation");
  EXPECT_TRUE(manager->backgroundImage->GetNode().ActiveSelf());
  ASSERT_TRUE(manager->backgroundImage->GetSprite());
  // Weak pointers, so the test itself does not keep the pixels alive and expired() can show that
  // they were freed.
  const std::weak_ptr<const platform::Bitmap> logoPixels = manager->logoImage->GetSprite()->bitmap;
  const std::weak_ptr<const platform::Bitmap> backgroundPixels = manager->backgroundImage->GetSprite()->bitmap;
  EXPECT_FALSE(backgroundPixels.expired());

  auto consent = When([&] { return manager->ConsentRequests() > 0; });
  ASSERT_TRUE(consent);
  EXPECT_NEAR(*consent, 3.0, 0.05);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "LoadGDPR"));
  // Outside the consent region the step closes at once: the managers group is there.
  ASSERT_NE(manager->Managers(), nullptr);
  EXPECT_NE(manager->Managers()->GetComponentInChildren<Dispatcher>(), nullptr);
  EXPECT_FALSE(Launched());

  auto launched = When([&] { return Launched(); });
  ASSERT_TRUE(launched);
  EXPECT_NEAR(*launched - *consent, 1.0, 0.05);
  EXPECT_EQ(nextLoads, 1);
  EXPECT_EQ(trackBasePosts, 1);
  EXPECT_TRUE(manager->yaLanzado);
  // The start-up root and its managers outlive the logo scene; the logo pictures do not.
  ASSERT_EQ(app.Instances().Find<LogoSceneManager>(), manager);
  EXPECT_NE(Dispatcher::Instance(), nullptr);
  EXPECT_NE(app.GetWorld().Find(LogoScene::ROOT_NODE), nullptr);
  // The logo canvas stays over the launched scene until that scene has its picture (the table drops
  // it once laid out); then its full-screen pixels are freed, and drawn again should it come back.
  ASSERT_TRUE(LogoScene::HasKeptCanvas(app));
  LogoScene::DropKeptCanvas(app);
  // The dropped canvas is checked after a frame has run, once its removal has taken effect.
  loop.StepFrame();
  EXPECT_EQ(app.GetWorld().Find("LogoCanvas", true), nullptr);
  EXPECT_TRUE(logoPixels.expired());
  EXPECT_TRUE(backgroundPixels.expired());
  const auto again = app.GetResources().Load<platform::Sprite>("logo/background");
  ASSERT_TRUE(again && again->bitmap);
  // The picture is made anew at the width of the screen.
  EXPECT_EQ(again->bitmap->width, app.GetScreen().Width());
}

// A repeated close or request must not start the sequence again. The 2.5 seconds run past the
// launch, due one second after consent, so a second launch would show in the counts.
TEST_F(LogoSceneTest, AConsentCloseReportedTwiceMakesOneGroupAndLaunchesOnce) {
  Start();
  ASSERT_TRUE(When([&] { return manager->ConsentRequests() > 0; }));
  manager->OnConsentClosed();  // the close reported a second time, before the launch
  manager->LoadGDPR();         // and the step asked for again: nothing more is asked
  loop.RunFor(2.5);
  EXPECT_TRUE(Launched());
  EXPECT_EQ(nextLoads, 1);
  EXPECT_EQ(trackBasePosts, 1);
  EXPECT_EQ(manager->ConsentRequests(), 1);
  std::size_t groups = 0;
  app.GetWorld().ForEachNode([&](platform::Node& n) { groups += n.Name() == LogoSceneManager::MANAGERS_NODE; });
  EXPECT_EQ(groups, 1u);
}

TEST_F(LogoSceneTest, ASceneLoadedOverTheLogoIsNotReplacedByTheLaunch) {
  app.Scenes().Register("Other", [](platform::App&) {});
  Start();
  loop.RunFor(0.5);
  app.Scenes().LoadNow("Other");
  // The clock reaches 6.5 seconds, well past the 4 at which the launch would have come.
  loop.RunFor(6);
  EXPECT_EQ(app.Scenes().ActiveScene(), "Other");
  EXPECT_EQ(nextLoads, 0);
  EXPECT_EQ(trackBasePosts, 0);
}

TEST_F(LogoSceneTest, InsideTheConsentRegionTheLaunchWaitsForTheDialog) {
  platform::SetConsentRegionOverride(ConsentRegionOverride::Inside);
  Start();
  std::ostringstream out, err;
  platform::Driver driver(app, loop, out, err);
  auto consent = When([&] { return manager->ConsentRequests() > 0; });
  ASSERT_TRUE(consent);
  // Far longer than the one second that separates consent and launch outside the region: time
  // alone does not lead on, only the answer does.
  loop.RunFor(5);
  EXPECT_FALSE(Launched());
  EXPECT_EQ(manager->Managers(), nullptr) << "the managers come after consent";
  ASSERT_NE(GDPRManager::Instance(), nullptr);
  EXPECT_TRUE(GDPRManager::Instance()->IsDialogOpen());

  const double accepted = Now();
  ASSERT_EQ(driver.Execute("tap-node AcceptButton"), platform::Driver::Outcome::Continue) << driver.LastError();
  EXPECT_NE(manager->Managers(), nullptr);
  EXPECT_TRUE(GDPRManager::Instance()->IsAdsConsent());
  auto launched = When([&] { return Launched(); }, 20);
  ASSERT_TRUE(launched);
  EXPECT_NEAR(*launched - accepted, 0.0, 0.05) << "an answered dialog leads on in the next frame: the logo is not shown again";
}

// With animationTime 2 the panel shows at 2 seconds and, without a button, consent follows at 4.
// The checks at 2.05 and 4.05 fall just after each step. With a button no amount of time moves it
// on.
TEST_F(LogoSceneTest, ASplashPanelAdvancesOnItsOwnOrWaitsForItsButton) {
  struct Case {
    const char* name;
    bool withButton;
  };
  for (const Case c : {Case{"no button", false}, Case{"a button", true}}) {
    SCOPED_TRACE(c.name);
    platform::App own;
    platform::HeadlessLoop ownLoop(own);
    int loads = 0;
    own.Scenes().Register("Next", [&](platform::App&) { ++loads; });
    LogoScene::RegisterResources(own);
    own.GetResources().RegisterTemplate("TestSplash", [c](platform::World& world, platform::Node* parent) {
      platform::Node* panel = world.CreateNode("TestSplash", parent);
      if (c.withButton) panel->AddChild("Continue")->AddComponent<platform::Button>();
      return panel;
    });
    // A copy, so the fixture's record keeps its own values for the other case.
    OstraSettings withPanel = record;
    withPanel.splashPanel = "TestSplash";
    withPanel.animationTime = 2;
    own.GetResources().Register<OstraSettings>(OstraSettings::RESOURCE_NAME,
                                               std::make_shared<const OstraSettings>(withPanel));
    own.Scenes().Register(LogoScene::kSceneName, LogoScene::Build);
    own.Scenes().LoadNow(LogoScene::kSceneName);
    LogoSceneManager* m = own.Instances().Find<LogoSceneManager>();
    ownLoop.RunFor(2.05);
    ASSERT_NE(m->SplashPanel(), nullptr) << "the panel shows after the logo's time";
    EXPECT_EQ(m->ConsentRequests(), 0);
    ownLoop.RunFor(2.0);
    if (!c.withButton) {
      EXPECT_EQ(m->ConsentRequests(), 1) << "without a button it goes on after another animationTime";
    } else {
      EXPECT_EQ(m->ConsentRequests(), 0) << "with a button it waits for the press";
      ownLoop.RunFor(10);
      EXPECT_EQ(m->ConsentRequests(), 0);
      m->SplashPanel()->GetComponentInChildren<platform::Button>()->Click();
      // The second press has no effect: consent is still requested once.
      m->SplashPanel()->GetComponentInChildren<platform::Button>()->Click();
      EXPECT_EQ(m->ConsentRequests(), 1);
    }
    // Covers the one second between consent and launch.
    ownLoop.RunFor(1.1);
    EXPECT_EQ(loads, 1);
  }
}

TEST_F(LogoSceneTest, AMissingRecordIsReportedAndQuitsWithCodeMinusOne) {
  platform::LogCapture log;
  Start(/*withRecord=*/false);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Nimbo Settings not found!"));
  EXPECT_TRUE(app.QuitRequested());
  EXPECT_EQ(app.ExitCode(), -1);
  // Once a quit is requested the loop refuses to step, so nothing can be launched afterwards.
  EXPECT_FALSE(loop.StepFrame());
  EXPECT_EQ(nextLoads, 0);
}

// A record naming no scene of the app would leave it on the logo for good: it counts as no record.
TEST_F(LogoSceneTest, ARecordWithoutALoadableSceneIsReportedAndQuitsWithCodeMinusOne) {
  for (const char* scene : {"", "Nowhere"}) {
    SCOPED_TRACE(scene);
    platform::App own;
    platform::HeadlessLoop ownLoop{own};
    LogoScene::RegisterResources(own);
    own.Scenes().Register(LogoScene::kSceneName, LogoScene::Build);
    OstraSettings bad = record;
    bad.sceneToLoad = scene;
    own.GetResources().Register<OstraSettings>(OstraSettings::RESOURCE_NAME,
                                               std::make_shared<const OstraSettings>(bad));
    // Opened before the load, because the error and the one warning are logged during it; a new
    // capture for each scene name keeps the counts apart.
    platform::LogCapture log;
    own.Scenes().LoadNow(LogoScene::kSceneName);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nimbo Settings not found!"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(own.QuitRequested());
    EXPECT_EQ(own.ExitCode(), -1);
    EXPECT_FALSE(ownLoop.StepFrame());
  }
}

TEST_F(LogoSceneTest, SkippingTheWaitsKeepsEveryStepInOrder) {
  // The options have to be in place before Start loads the scene.
  app.Instances().Adopt(std::make_shared<StartOptions>(StartOptions{true}), true);
  platform::SetConsentRegionOverride(ConsentRegionOverride::Inside);
  Start();
  // Three frames replace the three seconds of logo; the dialog still has to be answered.
  loop.RunFrames(3);
  EXPECT_EQ(manager->ConsentRequests(), 1) << "the consent step is not skipped";
  EXPECT_TRUE(GDPRManager::Instance()->IsDialogOpen());
  EXPECT_FALSE(Launched());
  std::ostringstream out, err;
  platform::Driver driver(app, loop, out, err);
  ASSERT_EQ(driver.Execute("tap-node DeclineButton"), platform::Driver::Outcome::Continue) << driver.LastError();
  // The launch after the answer needs only frames as well, and declining leads on just as
  // accepting does.
  loop.RunFrames(3);
  EXPECT_TRUE(Launched());
  EXPECT_FALSE(GDPRManager::Instance()->IsAdsConsent());
}

}  // namespace
}  // namespace solitaire
