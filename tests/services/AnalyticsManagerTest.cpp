/*
 * Checks how messages posted on an app's bus become named events at the analytics controllers, and
 * how settings, ad counts and consent decide what gets through. Most tests call Start, which
 * builds a settings record, lets the manager run one frame and then registers a recorder; they
 * post messages and compare the recorded names. Ad milestones need a further frame after the post,
 * the other events do not. The user id, the settings parser and the local file controller are
 * checked directly. The development flag and the consent region are static settings shared by the
 * tests, so whoever changes them puts them back.
 */
#include "services/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/App.h"
#include "platform/consent/ConsentRegion.h"
#include "platform/consent/ConsentState.h"
#include "platform/consent/ConsentStore.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/scene/Node.h"
#include "platform/storage/FrameworkStore.h"
#include "services/DevelopmentOnly.h"
#include "services/FrameworkPrefs.h"
#include "services/GDPRManager.h"
#include "services/MessageManager.h"
#include "tests/support/TempFolder.h"

namespace solitaire {
namespace {

// Records every event a controller receives, by name.
class RecordingController : public BaseAnalyticsController {
 public:
  // The base class gets the name that Controllers() later reports for this recorder.
  RecordingController() : BaseAnalyticsController("Recording") {}
  void TrackEvent(const std::string& name, const AnalyticsParams&) override { events.push_back(name); }
  std::vector<std::string> events;
};

// An app (without a device: no local file) with an analytics manager over a record of the test's
// own, an inert provider, and a recording controller registered beside it.
class AnalyticsManagerTest : public ::testing::Test {
 protected:
  // Pinned to a release build, because a development build divides the ad milestones by ten. The
  // flag is static and would outlast the test, hence the reset in TearDown.
  void SetUp() override { DevelopmentOnly::SetDevelopmentBuildForTests(false); }
  void TearDown() override { DevelopmentOnly::SetDevelopmentBuildForTests(std::nullopt); }

  // Takes the analytics settings as JSON text. The record is handed over before the first frame,
  // so the manager starts with it; the returned reference is the same object as the manager field.
  AnalyticsManager& Start(const std::string& analyticsText) {
    auto record = std::make_shared<OstraSettings>();
    record->LoadAnalyticsModule = true;
    record->analyticsProviders = {AnalyticsProviders::Singular};
    record->analyticsSettings = analyticsText;
    manager = app.GetWorld().CreateNode("Analytics")->AddComponent<AnalyticsManager>();
    manager->settings = record;
    loop.RunFrames(1);
    // Registered after the frame in which the manager makes its own provider controller, so the
    // recorder comes second in Controllers().
    AnalyticsManager::RegisterAnalyticsController(&recorder);
    return *manager;
  }

  platform::App app;
  // Built over app, so app has to be declared before it.
  platform::HeadlessLoop loop{app};
  // Belongs to its node in the app's world; null until Start has run.
  AnalyticsManager* manager = nullptr;
  RecordingController recorder;
};

TEST_F(AnalyticsManagerTest, MessagesReachTheControllersWithTheBaseNamesAndTheSwitches) {
  // Switches left out of the text are off, which is why TrackLogin below gives no event. Of the
  // levels only 3 is listed.
  Start(R"({"homeScreen":true,"rate":true,"levelsToTrack":[3],"coinsAdded":true})");
  MessageManager& bus = MessageManager::Of(app);
  // The screen name becomes part of the event name with its space replaced: "Main Menu" gives
  // Show_Main_Menu.
  bus.PostNotification("AnalyticsManager.TrackScreen", {},
                       MessageData{{"screenName", std::any(std::string("Main Menu"))}});
  // Without data the name falls back to Show_ScreenName.
  bus.PostNotification("AnalyticsManager.TrackScreen");
  bus.PostNotification("AnalyticsManager.TrackShowRatePopup");
  bus.PostNotification("AnalyticsManager.TrackRate");
  bus.PostNotification("AnalyticsManager.TrackLogin");  // switched off
  // Level 2 is not in levelsToTrack and leaves no event; level 3 on the next line does.
  bus.PostNotification("AnalyticsManager.TrackLevelProgression", {}, MessageData{{"level", std::any(2)}});
  bus.PostNotification("AnalyticsManager.TrackLevelProgression", {}, MessageData{{"level", std::any(3)}});
  // Mistyped or missing fields: logged and dropped, never thrown.
  bus.PostNotification("AnalyticsManager.TrackScreen", {}, MessageData{{"screenName", std::any(7)}});
  // This message lacks its origin and the next has text for its coins; between them they give one
  // Coins_Added.
  bus.PostNotification("AnalyticsManager.TrackObtainedCoins", {}, MessageData{{"coins", std::any(5)}});
  bus.PostNotification("AnalyticsManager.TrackObtainedCoins", {},
                       MessageData{{"origin", std::any(std::string("Shop"))}, {"coins", std::any(std::string("x"))}});
  // A static call that does not go through the bus, yet ends in the same recorder.
  AnalyticsManager::TrackCrossPromo(CrossPromoEvent::Shown, "com.example.other");
  // Eleven calls give seven events: the login, level 2, the numeric screen name and one of the two
  // coin messages leave nothing.
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"Show_Main_Menu", "Show_ScreenName", "Rate_Shown", "Rated",
                                                       "Level_Completed", "Coins_Added", "CrossPromo_Shown"}));
  std::vector<std::string> names;
  for (IAnalyticsController* c : manager->Controllers()) names.push_back(c->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"SingularAnalyticsController", "Recording"}));
  EXPECT_TRUE(manager->Controllers()[0]->IsInitialized()) << "an inert controller starts without failing";
}

// The same four milestones are run in both kinds of build with ten interstitials. In release 1, 5
// and 10 are reached and 50 is not. In development 10 fires at the first and 50 at the fifth,
// since 10/10 = 1 and 50/10 = 5, and the event keeps the configured number in its name.
TEST_F(AnalyticsManagerTest, AdMilestonesFireOnTheirCountAndADevelopmentBuildDividesThemByTen) {
  struct Case {
    bool development;
    std::vector<std::string> expected;
  };
  for (const Case& c : {Case{false, {"Interstitial_1", "Interstitial_5", "Interstitial_10"}},
                        Case{true, {"Interstitial_10", "Interstitial_50"}}}) {
    SCOPED_TRACE(c.development ? "development" : "release");
    DevelopmentOnly::SetDevelopmentBuildForTests(c.development);
    // A fresh app for each case, so the stored count starts at zero again.
    platform::App local;
    platform::HeadlessLoop localLoop(local);
    auto record = std::make_shared<OstraSettings>();
    record->LoadAnalyticsModule = true;
    record->analyticsProviders = {AnalyticsProviders::Facebook};
    record->analyticsSettings = R"({"numberOfInterstitialsToTrack":[1,5,10,50]})";
    auto* m = local.GetWorld().CreateNode("Analytics")->AddComponent<AnalyticsManager>();
    m->settings = record;
    localLoop.RunFrames(1);
    RecordingController rec;
    AnalyticsManager::RegisterAnalyticsController(&rec);
    for (int i = 0; i < 10; ++i) {
      MessageManager::Of(local).PostNotification("AnalyticsManager.TrackInterstitial");
      // Milestones are handled on the frame after the message, so each post gets its own frame.
      localLoop.RunFrames(1);
    }
    EXPECT_EQ(rec.events, c.expected);
    // The stored count is 10 in both cases: the division applies to the milestones, not to what is
    // counted.
    EXPECT_EQ(FrameworkPrefs::Of(local).GetInt(AnalyticsManager::INTERSTITIALS_KEY, 0), 10);
  }
}

TEST_F(AnalyticsManagerTest, TheUserIdIsMadeOnceAndKept) {
  Start("{}");
  const std::string id = manager->UserId();
  EXPECT_EQ(id.size(), 36u);
  // The id handed out must be the stored one, so that a later read of the prefs finds the same
  // value.
  EXPECT_EQ(FrameworkPrefs::Of(app).GetString(AnalyticsManager::USER_ID_KEY), id);
}

TEST_F(AnalyticsManagerTest, ADamagedRecordGivesTheDefaultsWithOneWarning) {
  std::vector<std::string> warnings;
  // The sink holds a reference to warnings, so it is removed before that vector goes out of scope.
  const int sink = platform::Log::AddSink([&](platform::LogLevel level, std::string_view text) {
    if (level == platform::LogLevel::Warning) warnings.emplace_back(text);
  });
  // One field of the wrong type spoils the whole record: rate is well formed here, but it too
  // comes back as its default, false.
  const AnalyticsSettings parsed = AnalyticsManager::ParseAnalyticsSettings(R"({"homeScreen":"yes","rate":true})");
  platform::Log::RemoveSink(sink);
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_FALSE(parsed.rate);
}

// The local file: one JSON line per event, moved aside once near 1 MB; a folder it cannot write
// stops it with one warning.
TEST(LocalFileAnalytics, WritesOneLinePerEventRotatesNearOneMegabyteAndStopsQuietlyOnAFailure) {
  testsupport::TempFolder folder;
  // The clock is passed in and fixed, so the time field can be compared exactly.
  LocalFileAnalyticsController file(folder.Path(), "install-1", [] { return std::string("2026-01-02T03:04:05Z"); });
  file.TrackEvent("Rated", {{"origin", std::any(std::string("Rate"))}, {"n", std::any(2)}});
  // Read while the controller is still alive, so the line must have reached the file by the time
  // TrackEvent returns.
  std::ifstream in(file.File());
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(
      line,
      R"({"time":"2026-01-02T03:04:05Z","name":"Rated","params":{"n":2,"origin":"Rate"},"installId":"install-1"})");
  // 1100 events with 1000 bytes of padding are at least 1,100,000 bytes, enough to force a move.
  // Both files must stay within MAX_BYTES, so the move has to come before the line that would pass
  // the limit.
  const std::string big(1000, 'x');
  for (int i = 0; i < 1100; ++i) file.TrackEvent("Big", {{"pad", std::any(big)}});
  EXPECT_TRUE(std::filesystem::exists(file.File().string() + ".1"));
  EXPECT_LE(std::filesystem::file_size(file.File()), LocalFileAnalyticsController::MAX_BYTES);
  EXPECT_LE(std::filesystem::file_size(file.File().string() + ".1"), LocalFileAnalyticsController::MAX_BYTES);

  std::vector<std::string> warnings;
  const int sink = platform::Log::AddSink([&](platform::LogLevel level, std::string_view text) {
    if (level == platform::LogLevel::Warning) warnings.emplace_back(text);
  });
  // The parent folders do not exist, so the first event cannot be written. The second finds the
  // controller stopped and adds no further warning.
  LocalFileAnalyticsController broken(folder.Path() / "no" / "such" / "folder", "id", nullptr);
  broken.TrackEvent("A", {});
  broken.TrackEvent("B", {});
  platform::Log::RemoveSink(sink);
  EXPECT_TRUE(broken.Stopped());
  EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
}  // namespace solitaire

namespace solitaire {
namespace {

// The attribution names and parameters, recorded.
class RecordingAttribution : public AttributionAnalyticsController {
 public:
  RecordingAttribution() : AttributionAnalyticsController("RecordingAttribution") {}
  // Records the name with its parameter keys but not their values: coins and origin give
  // "Coins_Added(coins,origin)", no parameters give "App_Start()".
  void TrackEvent(const std::string& name, const AnalyticsParams& params) override {
    std::string keys;
    for (const auto& [key, value] : params) keys += (keys.empty() ? "" : ",") + key;
    events.push_back(name + "(" + keys + ")");
  }
  std::vector<std::string> events;
};

TEST_F(AnalyticsManagerTest, TheLaunchMessageIsABaseEventAndTheAttributionControllerUsesItsOwnNames) {
  // Both ad lists hold 1, so a single ad of each kind reaches its milestone.
  Start(R"({"homeScreen":true,"rate":true,"levelsToTrack":[3],"coinsAdded":true,"movesAdded":true,
            "numberOfInterstitialsToTrack":[1],"numberOfRewardedToTrack":[1]})");
  RecordingAttribution attribution;
  AnalyticsManager::RegisterAnalyticsController(&attribution);
  MessageManager& bus = MessageManager::Of(app);
  // Without an eventName the event is App_Start. In the next message eventName supplies the name
  // and is left out of the parameters, giving Deal(mode).
  bus.PostNotification("AnalyticsManager.TrackBase");
  bus.PostNotification("AnalyticsManager.TrackBase", {},
                       MessageData{{"eventName", std::any(std::string("Deal"))}, {"mode", std::any(3)}});
  // Here the screen stays a parameter, Show(screenName), where the base controllers get it inside
  // the event name.
  bus.PostNotification("AnalyticsManager.TrackScreen", {}, MessageData{{"screenName", std::any(std::string("Menu"))}});
  bus.PostNotification("AnalyticsManager.TrackLevelProgression", {}, MessageData{{"level", std::any(3)}});
  bus.PostNotification("AnalyticsManager.TrackMovesAdded");
  bus.PostNotification("AnalyticsManager.TrackObtainedCoins", {},
                       MessageData{{"origin", std::any(std::string("Shop"))}, {"coins", std::any(5)}});
  // Posted without data, yet the event carries an origin, so that parameter is filled in on the
  // way.
  bus.PostNotification("AnalyticsManager.TrackRate");
  bus.PostNotification("AnalyticsManager.TrackShowRatePopup");
  bus.PostNotification("AnalyticsManager.TrackInterstitial");
  bus.PostNotification("AnalyticsManager.TrackRewardedVideo");
  loop.RunFrames(2);  // the milestones run on the next frame
  EXPECT_EQ(attribution.events,
            (std::vector<std::string>{"App_Start()", "Deal(mode)", "Show(screenName)", "Level_Completed(currentLevel)",
                                      "Moves_Added()", "Coins_Added(coins,origin)", "Rated(origin)", "Rate_Popup()",
                                      "Ads_Interstitial_1()", "Ads_Rewarded_1()"}));
  EXPECT_EQ(recorder.events[0], "App_Start") << "the base controllers get the same base event";
}

TEST_F(AnalyticsManagerTest, RevokedConsentRemovesTheControllersWithinFifteenSecondsOfRealTime) {
  platform::FrameworkStore store;
  platform::SetConsentRegionOverride(platform::ConsentRegionOverride::Inside);
  // ConsentStore is a temporary view; the answer itself lives in store, which the GDPRManager is
  // given as well.
  platform::ConsentStore(store).Set(platform::ConsentStore::kAnalyticsKey, platform::ConsentState::Yes);
  app.GetWorld().CreateNode("Consent")->AddComponent<GDPRManager>()->SetStore(&store);
  Start("{}");
  // Without controllers at this point the empty list at the end would prove nothing.
  ASSERT_FALSE(manager->Controllers().empty());
  app.GetTime().SetTimeScale(0);  // a paused game: the watcher counts real time
  loop.RunFor(1);
  platform::ConsentStore(store).Set(platform::ConsentStore::kAnalyticsKey, platform::ConsentState::No);
  // 1 s plus 13 s is 14 s, just short of the check; the 2.1 s that follow make 16.1 s and pass it.
  loop.RunFor(AnalyticsManager::CONSENT_PERIOD_SECONDS - 2);
  EXPECT_FALSE(manager->Controllers().empty()) << "checked every 15 s, not every frame";
  loop.RunFor(2.1);
  // The recorder registered by hand is removed too, not just the provider's controller.
  EXPECT_TRUE(manager->Controllers().empty());
  EXPECT_FALSE(manager->ConsentAllows());
  platform::SetConsentRegionOverride(platform::ConsentRegionOverride::Auto);
}

}  // namespace
}  // namespace solitaire
