/*
 * Follows the rating prompt from the stored launch and play-time counters to the dialog and the
 * player's answer. A test seeds the store and the rate text, lets Start() create the manager and
 * run one frame, then asks for the prompt through the static TryToShowRate. What comes back is
 * seen in several places: the dialog state, the stored keys, the recorded URLs and the counted
 * analytics messages. Seeding has to come before Start(), since the start itself adds a launch.
 * Tests that need a later launch or a clean store build another app beside the fixture's.
 */
#include "services/RateManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/App.h"
#include "platform/consent/UrlOpener.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/scene/Node.h"
#include "platform/storage/FrameworkStore.h"
#include "services/DevelopmentOnly.h"
#include "services/FrameworkPrefs.h"
#include "services/MessageManager.h"
#include "services/OstraSettings.h"

namespace solitaire {
namespace {

constexpr const char* kUrl = "https://games.example.com/solitaire/rate";

// The flag is read at every query, so a test that keeps its pointer can change the answer while
// the manager is running.
class SwitchGate : public IRatePromptGate {
 public:
  bool open = true;
  bool CanShowRatePrompt() override { return open; }
};

// An app with a framework store in memory, a recording URL opener and a rating manager over a
// record of the test's own; the manager starts when Start() is called.
class RateManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Fixes the build kind, because a development build ignores the rated flag and uses a shorter
    // first show time.
    DevelopmentOnly::SetDevelopmentBuildForTests(false);
    // The opener is set for the whole process and captures this fixture, so TearDown has to
    // replace it before the fixture is destroyed.
    platform::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    record = std::make_shared<OstraSettings>();
    record->LoadRateManager = true;
    // The rate settings are JSON held inside a string member of the record. They stay in rateText
    // until Start() copies them over, so a test can swap the text beforehand but not afterwards.
    rateText = R"({"launchAtStartup":false,"rateDesktopURL":")" + std::string(kUrl) + R"("})";
  }
  void TearDown() override {
    platform::SetUrlOpener({});
    DevelopmentOnly::SetDevelopmentBuildForTests(std::nullopt);
  }

  RateManager& Start() {
    record->rateSettings = rateText;
    manager = app.GetWorld().CreateNode("RateManager")->AddComponent<RateManager>();
    // Must be assigned before the frame below, in which the manager starts and needs its record.
    manager->settings = record;
    loop.RunFrames(1);
    return *manager;
  }
  platform::FrameworkStore& Store() { return FrameworkPrefs::Of(app); }
  // Returns an index into counters, not a count; read it as *counters[index]. The observer shares
  // ownership of its counter, so growth of the vector can't invalidate it. Only messages posted
  // after this call are counted.
  int Posted(const char* id) {
    auto counter = std::make_shared<int>(0);
    MessageManager::Of(app).AddObserver(id, [counter](const Message&) { ++*counter; });
    counters.push_back(counter);
    return static_cast<int>(counters.size()) - 1;
  }

  // Declared ahead of the loop, which is built on it and must be destroyed first.
  platform::App app;
  platform::HeadlessLoop loop{app};
  std::shared_ptr<OstraSettings> record;
  std::string rateText;
  RateManager* manager = nullptr;
  std::vector<std::string> opened;
  std::vector<std::shared_ptr<int>> counters;
};

TEST_F(RateManagerTest, TriggerTable) {
  struct Case {
    const char* name;
    std::string settings;  // the rate record's members besides the URL and launchAtStartup
    int storedLaunches;    // launches before this one
    bool storedRated;
    bool development;
    float storedGameTime;
    // Empty leaves the key unwritten, which is different from storing 0: the manager then picks
    // its own first show time, 5400 s, or 300 s in a development build.
    std::optional<float> storedShowTime;
    double sessionSeconds;
    bool expected;
    float showTimeAfter;
  };
  // The launch being made counts, so 9 stored gives 10 and meets the default of 10, while 8 gives
  // 9 and doesn't. For the time trigger, 1000 + 60 = 1060 s is short of 5400, but 5000 + 500 =
  // 5500 s is past it, and the next show time becomes 5500 plus 20 minutes, 6700. In the last case
  // 6 launches beat the limit of 2 and the show time stays put, as time was not what triggered the
  // prompt.
  const Case cases[] = {
      {"the 10th launch prompts", "", 9, false, false, 0, std::nullopt, 0, true, 5400},
      {"the 9th launch does not", "", 8, false, false, 0, std::nullopt, 0, false, 5400},
      {"a later launch prompts again", "", 30, false, false, 0, std::nullopt, 0, true, 5400},
      {"once rated, never again", "", 30, true, false, 0, std::nullopt, 0, false, 5400},
      {"a development build ignores the rated flag", "", 30, true, true, 0, std::nullopt, 0, true, 300},
      {"time trigger not due", R"("useFirstTrigger":true,"useNumLaunches":false)", 0, false, false, 1000, 5400, 60,
       false, 5400},
      {"time trigger due moves the next prompt an interval of total play on",
       R"("useFirstTrigger":true,"useNumLaunches":false)", 0, false, false, 5000, 5400, 500, true, 5500 + 1200},
      {"neither trigger on", R"("useFirstTrigger":false,"useNumLaunches":false)", 50, false, false, 9999, 0, 0, false,
       0},
      {"both on: the launch count alone is enough", R"("useFirstTrigger":true,"afterNumLaunches":2)", 5, false, false,
       0, 5400, 0, true, 5400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::App local;
    platform::HeadlessLoop localLoop(local);
    DevelopmentOnly::SetDevelopmentBuildForTests(c.development);
    platform::FrameworkStore& store = FrameworkPrefs::Of(local);
    store.SetInt(RateManager::LAUNCH_KEY, c.storedLaunches);
    if (c.storedRated) store.SetInt(RateManager::RATED_KEY, 1);
    store.SetFloat(RateManager::GAME_TIME_KEY, c.storedGameTime);
    if (c.storedShowTime) store.SetFloat(RateManager::SHOW_TIME_KEY, *c.storedShowTime);
    // Copied so that the rate text of one case never reaches the fixture's record or the next
    // case.
    auto settings = std::make_shared<OstraSettings>(*record);
    std::string text = R"({"launchAtStartup":false,"rateDesktopURL":")" + std::string(kUrl) + "\"";
    // The comma is added only with members to follow, since a trailing one would make the JSON
    // invalid.
    if (!c.settings.empty()) text += "," + c.settings;
    settings->rateSettings = text + "}";
    auto* m = local.GetWorld().CreateNode("Rate")->AddComponent<RateManager>();
    m->settings = settings;
    localLoop.RunFrames(1);
    if (c.sessionSeconds > 0) localLoop.RunFor(c.sessionSeconds);
    EXPECT_EQ(RateManager::TryToShowRate(nullptr), c.expected);
    // TryToShowRate names no manager, so this also proves that it reached the one in the local app
    // and not something in the fixture's app.
    EXPECT_EQ(m->DialogOpen(), c.expected);
    EXPECT_NEAR(m->showTime, c.showTimeAfter, 1.0);
    // A start adds exactly one launch, whether the prompt was shown or refused.
    EXPECT_EQ(store.GetInt(RateManager::LAUNCH_KEY, 0), c.storedLaunches + 1);
  }
}

TEST_F(RateManagerTest, RateOpensTheFullAddressAndAnswersRatedOnce) {
  Store().SetInt(RateManager::LAUNCH_KEY, 20);
  Start();
  const int shown = Posted("AnalyticsManager.TrackShowRatePopup");
  const int rate = Posted("AnalyticsManager.TrackRate");
  std::vector<bool> answers;
  ASSERT_TRUE(RateManager::TryToShowRate([&](bool rated) { answers.push_back(rated); }));
  ASSERT_TRUE(manager->DialogOpen());
  EXPECT_FALSE(RateManager::TryToShowRate(nullptr)) << "one prompt at a time";
  manager->OnRate();
  manager->OnRate();  // a second press of a closing dialog does nothing
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(opened, std::vector<std::string>{kUrl});
  EXPECT_EQ(Store().GetInt(RateManager::RATED_KEY, 0), 1);
  EXPECT_EQ(*counters[shown], 1);
  EXPECT_EQ(*counters[rate], 1);
  // The dialog is closed by now and 21 launches would be enough, so the stored rated flag is what
  // refuses.
  EXPECT_FALSE(RateManager::TryToShowRate(nullptr)) << "rated: never again";
}

TEST_F(RateManagerTest, NotNowAnswersNotRatedAndWaitsForALaterLaunch) {
  Store().SetInt(RateManager::LAUNCH_KEY, 20);
  Start();
  std::vector<bool> answers;
  ASSERT_TRUE(RateManager::TryToShowRate([&](bool rated) { answers.push_back(rated); }));
  manager->OnNotNow();
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(RateManager::TryToShowRate(nullptr)) << "not again in this launch";

  // The next launch may ask again.
  platform::App next;
  platform::HeadlessLoop nextLoop(next);
  // The new app has a store of its own, so both keys are carried over by hand as a saved file
  // would do. LAUNCH_KEY is 21 by now, which makes this launch 22.
  FrameworkPrefs::Of(next).SetInt(RateManager::LAUNCH_KEY, Store().GetInt(RateManager::LAUNCH_KEY, 0));
  FrameworkPrefs::Of(next).SetInt(RateManager::NEXT_LAUNCH_KEY, Store().GetInt(RateManager::NEXT_LAUNCH_KEY, 0));
  auto* again = next.GetWorld().CreateNode("Rate")->AddComponent<RateManager>();
  again->settings = manager->settings;
  nextLoop.RunFrames(1);
  // The first app is still alive, but the call is answered by the newer one; the first would
  // refuse again.
  EXPECT_TRUE(RateManager::TryToShowRate(nullptr));
}

TEST_F(RateManagerTest, WithoutAFullStoreAddressThePromptIsNeverShown) {
  struct Case {
    std::string url;
    bool full;
  };
  // Besides the scheme, which has to be http or https, the refused texts cover a missing host, the
  // bare host localhost and a space in the path.
  const Case cases[] = {{kUrl, true},
                        {"http://store.example.org", true},
                        {"", false},
                        {"market://details?id=", false},
                        {"https://", false},
                        {"https://localhost/x", false},
                        {"https://a.example/ x", false},
                        {"javascript:alert(1)", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(RateManager::IsFullUrl(c.url), c.full);
  }
  // Enough launches and no rated flag, so the address is the only ground left for refusing.
  Store().SetInt(RateManager::LAUNCH_KEY, 20);
  rateText = R"({"launchAtStartup":false,"rateDesktopURL":"market://details?id="})";
  Start();
  EXPECT_FALSE(RateManager::TryToShowRate(nullptr));
  EXPECT_FALSE(manager->DialogOpen());
}

TEST_F(RateManagerTest, ThePromptWaitsWhileTheGameSaysNoAndOpensWhenItMay) {
  auto gate = std::make_shared<SwitchGate>();
  gate->open = false;
  // Registered under the interface type, which is how the manager looks it up, while the test
  // keeps the concrete pointer to flip the flag.
  app.Instances().Adopt<IRatePromptGate>(gate);
  Store().SetInt(RateManager::LAUNCH_KEY, 20);
  Start();
  // True means that the request was accepted, not that the dialog is open: it stays pending until
  // the gate allows it.
  ASSERT_TRUE(RateManager::TryToShowRate(nullptr));
  loop.RunFrames(10);
  EXPECT_FALSE(manager->DialogOpen());
  EXPECT_TRUE(manager->PromptPending());
  gate->open = true;
  // One frame is enough because a pending prompt asks the gate again as frames run.
  loop.RunFrames(1);
  EXPECT_TRUE(manager->DialogOpen());
}

TEST_F(RateManagerTest, PlayTimeIsStoredOnPauseAndOnQuitAndAddsUpAcrossRuns) {
  Store().SetFloat(RateManager::GAME_TIME_KEY, 100);
  Start();
  loop.RunFor(30);
  app.SetPaused(true);
  EXPECT_NEAR(Store().GetFloat(RateManager::GAME_TIME_KEY, 0), 130, 0.5);
  app.SetPaused(false);
  loop.RunFor(20);
  app.RaiseQuit();
  // 130 stored at the pause plus 20 s gives 150. Adding the whole session again at quit would
  // count the first 30 s twice.
  EXPECT_NEAR(Store().GetFloat(RateManager::GAME_TIME_KEY, 0), 150, 0.5);
}

TEST_F(RateManagerTest, ADamagedRecordGivesTheDefaultsWithOneWarning) {
  std::vector<std::string> warnings;
  const int sink = platform::Log::AddSink([&](platform::LogLevel level, std::string_view text) {
    if (level == platform::LogLevel::Warning) warnings.emplace_back(text);
  });
  // One member of the wrong type discards the whole record: the valid intervalMinutes of 3 is
  // dropped for the default 20 as well.
  const RateSettings parsed = RateManager::ParseRateSettings(R"({"afterNumLaunches":"ten","intervalMinutes":3})");
  // The sink refers to a local vector, so it must go before the test ends; removing it here also
  // keeps the next parse out of the count.
  platform::Log::RemoveSink(sink);
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(parsed.afterNumLaunches, 10);
  EXPECT_EQ(parsed.intervalMinutes, 20);
  EXPECT_EQ(RateManager::ParseRateSettings("{not json").afterNumLaunches, 10);
}

TEST_F(RateManagerTest, ARecordWithTheManagerOffDeactivatesIt) {
  record->LoadRateManager = false;
  Start();
  // The node is switched off, not destroyed, so the manager pointer can still be used here.
  EXPECT_FALSE(manager->GetNode().ActiveSelf());
  EXPECT_FALSE(RateManager::TryToShowRate(nullptr));
  EXPECT_FALSE(RateManager::ButtonRateAction(nullptr));
}

}  // namespace
}  // namespace solitaire
