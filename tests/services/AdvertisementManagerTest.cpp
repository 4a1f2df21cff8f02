/*
 * Checks how requests for interstitials, rewarded videos and banners are judged, handed to a
 * network adapter and brought to an end. Requests go through static calls that reach the manager
 * component living in an app's world, so an app is built and one frame run before adapters are
 * registered. A scripted adapter keeps the callback it is handed, the test body calls it as the
 * network would, and a recorder collects what comes through to the caller. The settings record is
 * shared by pointer between test and manager, which lets a test change the rules between requests.
 * The last part drives the LocalTest provider and measures the banner node it puts on screen.
 */
#include "services/AdvertisementManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/app/App.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/scene/Node.h"
#include "platform/storage/FrameworkStore.h"
#include "services/DevelopmentOnly.h"
#include "services/Dispatcher.h"
#include "services/FrameworkPrefs.h"
#include "services/LocalTestAdManager.h"
#include "services/MessageManager.h"

namespace solitaire {
namespace {

// A scripted network adapter: says whether it is ready, records what it was asked, and keeps the
// callbacks it was given so a test can answer (or not) as a network would.
class FakeAdapter : public IAdManager {
 public:
  FakeAdapter(std::string name, int order, bool ready) : name_(std::move(name)), order_(order), ready_(ready) {}
  int Order() const override { return order_; }
  // The three readiness queries share one flag fixed at construction, so a fake is ready for each
  // kind of ad or for none.
  bool isInterstitialReady() override { return ready_; }
  bool IsRewardedVideoReady() override { return ready_; }
  bool IsBannerReady() override { return ready_; }
  // Keeps the callback without calling it, which leaves the show open until the test answers. A
  // later request overwrites the stored callback.
  void ShowInterstitialByZone(const std::string& zone, InterstitialCallback cb) override {
    asked.push_back("zone:" + zone);
    interstitial = std::move(cb);
  }
  void ShowInterstitialByKind(InterstitialKind kind, InterstitialCallback cb) override {
    asked.push_back(std::string("kind:") + InterstitialKindName(kind));
    interstitial = std::move(cb);
  }
  void ShowRewardedVideo(RewardedAdCallback cb) override {
    asked.push_back("rewarded");
    rewarded = std::move(cb);
  }
  void ShowMediationTest() override {}
  void ShowConsentWindow() override {}
  // The position is dropped. A show and a hide land in the same list as the ad requests, so a test
  // can compare their order as well.
  void ShowBanner(BannerPosition) override { asked.push_back("banner"); }
  void HideBanner() override { asked.push_back("hide"); }
  std::string Name() const override { return name_; }

  // One entry per request in the order received, such as "kind:WinZone", "banner", "hide".
  // Readiness queries leave no trace here, so an empty list means the adapter was not asked to
  // show or hide anything.
  std::vector<std::string> asked;
  InterstitialCallback interstitial;
  RewardedAdCallback rewarded;

 private:
  std::string name_;
  int order_;
  bool ready_;
};

// Collects the results a caller sees, in order. The callbacks it hands out capture this, so a
// recorder must stay in place and outlive any callback that may still be called.
struct Recorder {
  std::vector<AdResult> results;
  std::vector<std::thread::id> threads;
  InterstitialCallback Interstitial() {
    return [this](AdResult r) {
      results.push_back(r);
      threads.push_back(std::this_thread::get_id());
    };
  }
  // Records the result alone: the currency name, the amount and the calling thread are dropped, so
  // threads stays empty for rewarded videos.
  RewardedAdCallback Rewarded() {
    return [this](AdResult r, const std::string&, double) { results.push_back(r); };
  }
};

// An app with a dispatcher and a manager over a record of the test's own (in-memory framework store).
class AdvertisementManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Pins the release behaviour, because a development build rewards the caller even when no
    // adapter is ready. The override is global, so TearDown has to clear it.
    DevelopmentOnly::SetDevelopmentBuildForTests(false);
    app.GetWorld().CreateNode("Dispatcher")->AddComponent<Dispatcher>();
    // Created before Make so that a test can still edit the record before the manager's first
    // frame.
    record = std::make_shared<OstraSettings>();
    record->UsePauseGameOnAndroid = true;
    record->UsePauseMusicOnAndroid = true;
  }
  void TearDown() override { DevelopmentOnly::SetDevelopmentBuildForTests(std::nullopt); }

  // Assigns the record before the first frame runs, and that frame is what readies the manager for
  // registrations and requests. A test that lists providers must fill them in before calling this.
  AdvertisementManager& Make() {
    manager = app.GetWorld().CreateNode("AdvertisementManager")->AddComponent<AdvertisementManager>();
    manager->settings = record;
    loop.RunFrames(1);
    return *manager;
  }
  // The observer holds a reference to the counter, so the counter must live as long as messages
  // with this id can be posted.
  void Count(const char* id, int& counter) {
    MessageManager::Of(app).AddObserver(id, [&counter](const Message&) { ++counter; });
  }
  // Reads the stored counter with 0 as the default, so a record without the key counts as no
  // requests so far.
  int Levels() { return FrameworkPrefs::Of(app).GetInt(AdvertisementManager::LEVELS_KEY, 0); }

  platform::App app;
  // Declared after app, which it is built from. Members are destroyed in reverse order, so the
  // loop goes first.
  platform::HeadlessLoop loop{app};
  std::shared_ptr<OstraSettings> record;
  // Null until Make has run, so tests call Make before touching it.
  AdvertisementManager* manager = nullptr;
};

// With an app but no manager component, the static calls must cope with a null instance: the
// queries and shows answer false, hiding is harmless, and the interstitial's callback is not
// called. The banner height still answers 80, as it needs no instance.
TEST(AdvertisementManagerWithoutInstance, EveryOperationAnswersFalse) {
  platform::App app;
  EXPECT_EQ(AdvertisementManager::Instance(), nullptr);
  EXPECT_FALSE(AdvertisementManager::IsInterstitialReady());
  EXPECT_FALSE(AdvertisementManager::IsRewardedVideoReady());
  EXPECT_FALSE(AdvertisementManager::IsBannerReady());
  EXPECT_FALSE(AdvertisementManager::WillShowInterstitial(4));
  bool called = false;
  EXPECT_FALSE(AdvertisementManager::ShowInterstitial(
      0, [&](AdResult) { called = true; }, InterstitialKind::Any));
  EXPECT_FALSE(AdvertisementManager::ShowRewardedVideo(nullptr));
  EXPECT_FALSE(AdvertisementManager::ShowBanner());
  AdvertisementManager::HideBanner();
  EXPECT_FALSE(called);
  EXPECT_EQ(AdvertisementManager::GetBannerHeightInPixels(), 80);
}

// The interstitial policy: time since the last ad (by its type), the stored level counter against
// fromLevel for level 0, and the prime rule for real levels.
TEST_F(AdvertisementManagerTest, InterstitialPolicyTable) {
  // One row of the policy: the settings, the last ad and the stored counter going in, then the
  // answer and the counter expected afterwards.
  struct Case {
    const char* name;
    bool useTime;
    int fromLevel;
    std::optional<double> lastAdSecondsAgo;  // none: no ad yet
    AdType lastType;
    int storedLevels;
    int level;
    bool expected;
    int levelsAfter;
  };
  // The time rows bracket two limits: after a rewarded video 10 s is refused and 31 s passes,
  // while after an interstitial 31 s is refused and 41 s passes. The levels 3, 5 and 25 separate
  // primes from a product of primes.
  const Case cases[] = {
      {"first request ever passes the time rule", true, 0, std::nullopt, AdType::Intertstitial, 0, 0, true, 1},
      {"10 s after a rewarded video is refused", true, 0, 10, AdType::Rewarded, 0, 0, false, 0},
      {"31 s after a rewarded video passes", true, 0, 31, AdType::Rewarded, 0, 0, true, 1},
      {"31 s after an interstitial is refused", true, 0, 31, AdType::Intertstitial, 0, 0, false, 0},
      {"41 s after an interstitial passes", true, 0, 41, AdType::Intertstitial, 0, 0, true, 1},
      {"time rule off ignores a recent ad", false, 0, 1, AdType::Intertstitial, 0, 0, true, 1},
      {"counter below fromLevel refuses and counts", false, 3, std::nullopt, AdType::Intertstitial, 1, 0, false, 2},
      {"the request that reaches fromLevel passes", false, 3, std::nullopt, AdType::Intertstitial, 2, 0, true, 3},
      {"level 4 is no prime: an ad", false, 0, std::nullopt, AdType::Intertstitial, 0, 4, true, 0},
      {"level 5 is prime: none", false, 0, std::nullopt, AdType::Intertstitial, 0, 5, false, 0},
      {"level 3 counts as prime", false, 0, std::nullopt, AdType::Intertstitial, 0, 3, false, 0},
      {"level 25 (5 x 5) gets an ad", false, 0, std::nullopt, AdType::Intertstitial, 0, 25, true, 0},
  };
  Make();
  loop.RunFor(100);  // the clock well past every limit
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The manager holds the same record, so these changes take effect without building it again.
    record->useTimeBetweenInterstitials = c.useTime;
    record->fromLevel = c.fromLevel;
    FrameworkPrefs::Of(app).SetInt(AdvertisementManager::LEVELS_KEY, c.storedLevels);
    manager->LastAdType = c.lastType;
    // Cleared first so that a row without an earlier ad does not inherit the time set by the row
    // before it.
    manager->TimeLastShowAd.reset();
    // The time is kept in microseconds on the unscaled clock: 31 s ago is the present time less
    // 31,000,000. The 100 s already run keep the result above zero.
    if (c.lastAdSecondsAgo)
      manager->TimeLastShowAd = app.GetTime().UnscaledTimeUs() - std::int64_t(*c.lastAdSecondsAgo * 1e6);
    // This query also writes. For level 0 a request that passes the time rule is counted even when
    // fromLevel then refuses it, so a stored 1 against fromLevel 3 answers false and leaves 2. A
    // refusal by time, or a real level, leaves the counter alone.
    EXPECT_EQ(AdvertisementManager::WillShowInterstitial(c.level), c.expected);
    EXPECT_EQ(Levels(), c.levelsAfter);
  }
}

// The counter goes 1, 2, 3, 4 over the four requests and is compared with 3 after counting, so the
// third is the first to pass. The final 4 also shows that one request adds one, whether or not an
// ad follows.
TEST_F(AdvertisementManagerTest, FromLevelThreeRefusesTheFirstTwoRequestsAndShowsFromTheThird) {
  record->useTimeBetweenInterstitials = false;
  record->fromLevel = 3;
  Make();
  FakeAdapter network("Net", 0, true);
  AdvertisementManager::RegisterAdManager(&network);
  std::vector<bool> shown;
  for (int i = 0; i < 4; ++i) {
    shown.push_back(AdvertisementManager::ShowInterstitial(0, nullptr, InterstitialKind::Any));
    // Ends the open ad before the next request. On the first two passes the callback is still
    // empty, since the refused requests did not reach the adapter.
    if (network.interstitial) network.interstitial(AdResult::Closed);
  }
  EXPECT_EQ(shown, (std::vector<bool>{false, false, true, true}));
  EXPECT_EQ(Levels(), 4);
}

TEST_F(AdvertisementManagerTest, AdaptersAreKeptInOrderWhateverOrderTheyRegisterInAndANegativeOneIsTheFallback) {
  Make();
  FakeAdapter c("C", 2, false), a("A", 0, false), b("B", 1, false), fallback("F", -1, false);
  // Registered as C, F, A, B, yet the list must read A, B, C by order number. The adapter with
  // order -1 stays out of the list and goes to fallbackManager.
  for (IAdManager* m : std::vector<IAdManager*>{&c, &fallback, &a, &b}) AdvertisementManager::RegisterAdManager(m);
  AdvertisementManager::RegisterAdManager(&a);  // a second registration changes nothing
  std::vector<std::string> names;
  for (IAdManager* m : manager->AdManagers()) names.push_back(m->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(manager->fallbackManager, &fallback);
}

// Which adapter serves consecutive rewarded videos, by mediation type.
TEST_F(AdvertisementManagerTest, WaterfallOrderByMediationType) {
  // One row: the mediation type, the readiness of adapters 0, 1, 2 by position, and whether the
  // fallback is ready.
  struct Case {
    const char* name;
    MediationType type;
    std::vector<bool> ready;
    bool fallbackReady;
    std::vector<std::string> expected;  // the adapter that showed each of four videos ("-" none)
  };
  // In the row with 0 and 2 ready, the results 0, 2, 2, 0 fit a start that moves one place per
  // request, not one past the adapter that served: start 0 gives 0, start 1 skips to 2, start 2
  // gives 2, then it wraps to 0.
  const Case cases[] = {
      {"first served always starts at the top",
       MediationType::FirstServed,
       {false, true, true},
       false,
       {"1", "1", "1", "1"}},
      {"sequential alternates two ready adapters",
       MediationType::Sequential,
       {true, true},
       false,
       {"0", "1", "0", "1"}},
      {"sequential skips one not ready and wraps",
       MediationType::Sequential,
       {true, false, true},
       false,
       {"0", "2", "2", "0"}},
      {"nothing ready falls back", MediationType::FirstServed, {false, false}, true, {"F", "F", "F", "F"}},
      {"nothing ready and no fallback shows nothing", MediationType::Sequential, {false}, false, {"-", "-", "-", "-"}},
      {"random with no adapters skips the walk", MediationType::Random, {}, false, {"-", "-", "-", "-"}},
      {"random with no adapters still reaches the fallback", MediationType::Random, {}, true, {"F", "F", "F", "F"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new app and manager per row, so the adapter list and the next index start afresh. Make is
    // not called here, which leaves the local manager as the one the static calls reach.
    platform::App local;
    platform::HeadlessLoop localLoop(local);
    auto* m = local.GetWorld().CreateNode("Ads")->AddComponent<AdvertisementManager>();
    m->settings = record;
    m->mediationType = c.type;
    localLoop.RunFrames(1);
    // The manager keeps the raw pointers it is given. Separate heap objects hold their addresses
    // while this vector grows.
    std::vector<std::unique_ptr<FakeAdapter>> adapters;
    for (std::size_t i = 0; i < c.ready.size(); ++i) {
      adapters.push_back(std::make_unique<FakeAdapter>(std::to_string(i), int(i), c.ready[i]));
      AdvertisementManager::RegisterAdManager(adapters.back().get());
    }
    FakeAdapter fallback("F", -1, c.fallbackReady);
    AdvertisementManager::RegisterAdManager(&fallback);
    std::vector<std::string> served;
    for (int n = 0; n < 4; ++n) {
      std::string who = "-";
      const bool shown = AdvertisementManager::ShowRewardedVideo(nullptr);
      // Whichever adapter holds a callback is the one that was asked to show this video.
      for (auto& a : adapters)
        if (a->rewarded) {
          who = a->Name();
          // Empties the field before calling, so the video ends and the next round does not
          // mistake this adapter for the one that served it.
          std::exchange(a->rewarded, nullptr)(AdResult::Closed, "virtual_currency", 1);
        }
      if (fallback.rewarded) {
        who = "F";
        std::exchange(fallback.rewarded, nullptr)(AdResult::Closed, "virtual_currency", 1);
      }
      // The return value must agree with what happened, and a video shown by the fallback counts
      // as shown.
      EXPECT_EQ(shown, who != "-");
      served.push_back(who);
    }
    EXPECT_EQ(served, c.expected);
    const int n = static_cast<int>(c.ready.size());
    // The next index must stay usable as a position in the list. With no adapters max(n, 1) gives
    // 1, so 0 is the one value allowed.
    EXPECT_TRUE(m->nextIndexForRewarded >= 0 && m->nextIndexForRewarded < std::max(n, 1)) << m->nextIndexForRewarded;
  }
}

TEST_F(AdvertisementManagerTest, InterstitialsAndBannersWalkTheSameWaterfall) {
  record->useTimeBetweenInterstitials = false;
  Make();
  FakeAdapter off("Off", 0, false), on("On", 1, true);
  // Registered against their order, so the adapter that is not ready comes first in the walk and
  // has to be skipped.
  AdvertisementManager::RegisterAdManager(&on);
  AdvertisementManager::RegisterAdManager(&off);
  int bannerMessages = 0;
  Count(AdvertisementManager::SHOW_BANNER_MESSAGE, bannerMessages);
  EXPECT_TRUE(AdvertisementManager::ShowInterstitial(0, nullptr, InterstitialKind::WinZone));
  EXPECT_TRUE(AdvertisementManager::ShowBanner());
  AdvertisementManager::HideBanner();
  // A show goes to the first ready adapter, but a hide reaches both, including the one that showed
  // no banner.
  EXPECT_TRUE(off.asked == std::vector<std::string>{"hide"});
  EXPECT_EQ(on.asked, (std::vector<std::string>{"kind:WinZone", "banner", "hide"}));
  EXPECT_EQ(bannerMessages, 1);
  // The setting wins over readiness: the same adapter that showed a banner above is now refused
  // one.
  record->enableBanner = false;
  EXPECT_FALSE(AdvertisementManager::ShowBanner());
}

// A network that reports Shown, Closed and then, later, load failures and a hide: the caller sees
// Shown and one Closed, everything after is dropped; music and game are paused while the ad is up
// and given back once; analytics hears of the closed interstitial once.
TEST_F(AdvertisementManagerTest, EveryShowEndsInExactlyOneResultAndIsUnpausedOnce) {
  Make();
  FakeAdapter network("Net", 0, true);
  AdvertisementManager::RegisterAdManager(&network);
  int pauses = 0, unpauses = 0, tracked = 0;
  Count(AdvertisementManager::PAUSE_MUSIC_MESSAGE, pauses);
  Count(AdvertisementManager::UNPAUSE_MUSIC_MESSAGE, unpauses);
  Count(AdvertisementManager::TRACK_INTERSTITIAL_MESSAGE, tracked);
  Recorder caller;
  ASSERT_TRUE(AdvertisementManager::ShowInterstitial(0, caller.Interstitial(), InterstitialKind::Any));
  EXPECT_EQ(app.GetTime().TimeScale(), 0.0f);
  EXPECT_TRUE(manager->MusicPausedByAd());
  // A copy, because the same callback is called four times here to act out a network that goes on
  // reporting after the end.
  InterstitialCallback answer = network.interstitial;
  answer(AdResult::Shown);
  EXPECT_EQ(app.GetTime().TimeScale(), 0.0f) << "Shown is no end";
  answer(AdResult::Closed);
  EXPECT_EQ(app.GetTime().TimeScale(), 1.0f);
  // A value other than 1 makes a second restore visible: a late result that unpaused again would
  // put the scale back to 1.
  app.GetTime().SetTimeScale(0.5f);  // the game's own later change is not undone by a late result
  answer(AdResult::Failed);
  answer(AdResult::Skipped);
  EXPECT_EQ(caller.results, (std::vector<AdResult>{AdResult::Shown, AdResult::Closed}));
  EXPECT_EQ(app.GetTime().TimeScale(), 0.5f);
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(unpauses, 1);
  EXPECT_EQ(tracked, 1);
  EXPECT_FALSE(manager->ShowOutstanding());
}

// A reward is passed on and tracked but keeps the clock stopped. Skipped is the result that ends
// the show, and the Closed after it is dropped, so the caller sees two results out of three.
TEST_F(AdvertisementManagerTest, RewardedVideoTracksTheRewardAndEndsOnce) {
  Make();
  FakeAdapter network("Net", 0, true);
  AdvertisementManager::RegisterAdManager(&network);
  int tracked = 0;
  Count(AdvertisementManager::TRACK_REWARDED_MESSAGE, tracked);
  Recorder caller;
  ASSERT_TRUE(AdvertisementManager::ShowRewardedVideo(caller.Rewarded()));
  RewardedAdCallback answer = network.rewarded;
  answer(AdResult::Rewarded, "virtual_currency", 1);
  EXPECT_EQ(app.GetTime().TimeScale(), 0.0f) << "the reward is no end";
  answer(AdResult::Skipped, "virtual_currency", 1);
  answer(AdResult::Closed, "virtual_currency", 1);
  EXPECT_EQ(caller.results, (std::vector<AdResult>{AdResult::Rewarded, AdResult::Skipped}));
  EXPECT_EQ(tracked, 1);
  EXPECT_EQ(app.GetTime().TimeScale(), 1.0f);
}

TEST_F(AdvertisementManagerTest, ARewardedVideoWithNothingReadyFailsInReleaseAndRewardsInDevelopment) {
  struct Case {
    bool development;
    std::vector<AdResult> expected;
  };
  // No adapter is registered in either case. The development case hands the caller a reward and a
  // close, though the call still returns false because no ad was shown.
  for (const Case& c : {Case{false, {AdResult::Failed}}, Case{true, {AdResult::Rewarded, AdResult::Closed}}}) {
    SCOPED_TRACE(c.development ? "development" : "release");
    DevelopmentOnly::SetDevelopmentBuildForTests(c.development);
    platform::App local;
    platform::HeadlessLoop localLoop(local);
    // The fixture's dispatcher belongs to the other app, so this one gets its own.
    local.GetWorld().CreateNode("Dispatcher")->AddComponent<Dispatcher>();
    local.GetWorld().CreateNode("Ads")->AddComponent<AdvertisementManager>()->settings = record;
    localLoop.RunFrames(1);
    EXPECT_EQ(AdvertisementManager::IsRewardedVideoReady(), c.development);
    Recorder caller;
    EXPECT_FALSE(AdvertisementManager::ShowRewardedVideo(caller.Rewarded()));
    // Checked without running a frame: the results arrive before ShowRewardedVideo returns.
    EXPECT_EQ(caller.results, c.expected);
  }
}

// A request the policy refuses (or nothing is ready for) leaves no stopped clock behind, and its
// caller gets one ending result.
TEST_F(AdvertisementManagerTest, ARefusedRequestRestoresTheTimeScaleAndEndsItsCaller) {
  Make();
  FakeAdapter network("Net", 0, false);
  AdvertisementManager::RegisterAdManager(&network);
  struct Case {
    const char* name;
    bool refusedByTime;
    AdResult expected;
  };
  for (const Case& c :
       {Case{"refused by the time rule", true, AdResult::NotReady}, Case{"nothing ready", false, AdResult::Failed}}) {
    SCOPED_TRACE(c.name);
    manager->TimeLastShowAd.reset();
    // A last ad at this very moment is 0 s old, which the time rule refuses. The other case clears
    // the time, passes the policy and then finds no ready adapter, hence Failed in place of
    // NotReady.
    if (c.refusedByTime) manager->TimeLastShowAd = app.GetTime().UnscaledTimeUs();
    app.GetTime().SetTimeScale(0);  // as the HUD does before asking
    Recorder caller;
    EXPECT_FALSE(AdvertisementManager::ShowInterstitial(0, caller.Interstitial(), InterstitialKind::Any));
    // The scale goes to 1, not back to the 0 it had when the request was made.
    EXPECT_EQ(app.GetTime().TimeScale(), 1.0f);
    EXPECT_EQ(caller.results, std::vector<AdResult>{c.expected});
  }
}

TEST_F(AdvertisementManagerTest, AnAdThatNeverAnswersIsUnpausedByTheWatchdogAndByAResume) {
  Make();
  FakeAdapter network("Net", 0, true);
  AdvertisementManager::RegisterAdManager(&network);
  Recorder caller;
  ASSERT_TRUE(AdvertisementManager::ShowRewardedVideo(caller.Rewarded()));
  // Stops 5 s short of the limit, and the next run ends 5 s past it. The time scale is 0
  // throughout, so the watchdog has to count time that the scale does not slow.
  loop.RunFor(AdvertisementManager::WATCHDOG_SECONDS - 5);
  EXPECT_EQ(app.GetTime().TimeScale(), 0.0f);
  loop.RunFor(10);
  EXPECT_EQ(app.GetTime().TimeScale(), 1.0f);
  EXPECT_FALSE(manager->MusicPausedByAd());
  // The watchdog gives back the clock and the music but sends the caller no result, so this Closed
  // is the first and sole one it records.
  network.rewarded(AdResult::Closed, "virtual_currency", 1);  // a late answer still ends the caller once
  EXPECT_EQ(caller.results, std::vector<AdResult>{AdResult::Closed});

  // Turns the time rule off so that the second show does not depend on how recently the video ran.
  record->useTimeBetweenInterstitials = false;
  ASSERT_TRUE(AdvertisementManager::ShowInterstitial(0, nullptr, InterstitialKind::Any));
  // Going to the background leaves the clock stopped; coming back is what releases it, without an
  // answer from the network.
  app.SetPaused(true);
  EXPECT_EQ(app.GetTime().TimeScale(), 0.0f);
  app.SetPaused(false);
  EXPECT_EQ(app.GetTime().TimeScale(), 1.0f);
}

TEST_F(AdvertisementManagerTest, ResultsFromAnotherThreadReachTheCallerOnTheMainThreadNextFrame) {
  Make();
  FakeAdapter network("Net", 0, true);
  AdvertisementManager::RegisterAdManager(&network);
  Recorder caller;
  ASSERT_TRUE(AdvertisementManager::ShowInterstitial(0, caller.Interstitial(), InterstitialKind::Any));
  std::thread worker([&] { network.interstitial(AdResult::Closed); });
  // Joining first means the callback has fully returned before the checks, so the empty list shows
  // that the result is waiting for a frame, not that the worker was slow.
  worker.join();
  EXPECT_TRUE(caller.results.empty());
  EXPECT_EQ(app.GetTime().TimeScale(), 0.0f);
  loop.RunFrames(1);
  // An ASSERT, because the next line reads threads[0] and needs an entry there.
  ASSERT_EQ(caller.results, std::vector<AdResult>{AdResult::Closed});
  EXPECT_EQ(caller.threads[0], std::this_thread::get_id());
  EXPECT_EQ(app.GetTime().TimeScale(), 1.0f);
}

TEST_F(AdvertisementManagerTest, RequestMessagesShowAdsAndAMistypedFieldIsDropped) {
  record->useTimeBetweenInterstitials = false;
  Make();
  FakeAdapter network("Net", 0, true);
  AdvertisementManager::RegisterAdManager(&network);
  MessageManager& bus = MessageManager::Of(app);
  Recorder caller;
  // The level arrives as a string where a number is expected. The whole request is dropped, not
  // treated as level 0, so the adapter is not asked.
  bus.PostNotification(AdvertisementManager::SHOW_INTERSTITIAL_MESSAGE, {},
                       MessageData{{"level", std::any(std::string("four"))}});
  EXPECT_TRUE(network.asked.empty());
  // Level 4 is not prime and passes the policy, and without a kind in the message Any is used.
  // Interstitial() returns the callback type itself, so std::any holds that type; a bare lambda
  // would be stored as its own type and would not match.
  bus.PostNotification(AdvertisementManager::SHOW_INTERSTITIAL_MESSAGE, {},
                       MessageData{{"level", std::any(4)}, {"callback", std::any(caller.Interstitial())}});
  ASSERT_EQ(network.asked, std::vector<std::string>{"kind:Any"});
  network.interstitial(AdResult::Closed);
  bus.PostNotification(AdvertisementManager::SHOW_REWARDED_MESSAGE, {},
                       MessageData{{"callback", std::any(caller.Rewarded())}});
  network.rewarded(AdResult::Skipped, "virtual_currency", 1);
  EXPECT_EQ(caller.results, (std::vector<AdResult>{AdResult::Closed, AdResult::Skipped}));
  // A disabled manager ignores the message, so the adapter's list stays at the two requests made
  // before.
  manager->SetEnabled(false);
  bus.PostNotification(AdvertisementManager::SHOW_REWARDED_MESSAGE);
  EXPECT_EQ(network.asked.size(), 2u);
}

TEST_F(AdvertisementManagerTest, ProvidersOfTheRecordBecomeAdaptersAndAnUnknownNameIsSkipped) {
  // Set before Make, as the adapters are built from this list in the first frame.
  record->advertisementProviders = {"AdMob", "NoSuchNetwork", "UnityAds"};
  Make();
  std::vector<std::pair<std::string, int>> adapters;
  for (IAdManager* m : manager->AdManagers()) adapters.emplace_back(m->Name(), m->Order());
  // The order is the position in the provider list, and the skipped name still uses up its place:
  // AdMob gets 0 and UnityAds 2, not 1.
  EXPECT_EQ(adapters, (std::vector<std::pair<std::string, int>>{{"AdMob", 0}, {"UnityAds", 2}}));
  EXPECT_FALSE(AdvertisementManager::IsInterstitialReady());
  EXPECT_TRUE(AdvertisementManager::IsBannerReady());
}

}  // namespace
}  // namespace solitaire

namespace solitaire {
namespace {

// The LocalTest banner: a strip of the banner height in screen pixels across the screen, at the
// record's position, shown once however often it is asked for, and gone when hidden.
TEST(LocalTestBanner, IsAStripOfTheBannerHeightAtTheRecordsPosition) {
  for (BannerPosition position : {BannerPosition::bottom, BannerPosition::top}) {
    SCOPED_TRACE(position == BannerPosition::top ? "top" : "bottom");
    platform::App app;
    platform::HeadlessLoop loop(app);
    auto record = std::make_shared<OstraSettings>();
    record->advertisementProviders = {"LocalTest"};
    record->bannerPosition = position;
    auto* m = app.GetWorld().CreateNode("Ads")->AddComponent<AdvertisementManager>();
    m->settings = record;
    loop.RunFrames(1);
    ASSERT_TRUE(AdvertisementManager::ShowBanner());
    // The second request also answers true although the banner is already up; the count below must
    // still find one node.
    ASSERT_TRUE(AdvertisementManager::ShowBanner());
    loop.RunFrames(1);
    int strips = 0;
    for (platform::Node* root : app.GetWorld().Roots())
      if (root->Name() == LocalTestAdManager::BANNER_NODE) ++strips;
    EXPECT_EQ(strips, 1);
    platform::Node* strip = app.GetWorld().Find(std::string(LocalTestAdManager::BANNER_NODE) + "/Strip");
    ASSERT_NE(strip, nullptr);
    const platform::Rect rect = strip->WorldRect();
    EXPECT_FLOAT_EQ(rect.height, 80);
    EXPECT_FLOAT_EQ(rect.width, float(app.GetScreen().Width()));
    // The strip's y is its lower edge, measured from the bottom of the screen: 0 at the bottom,
    // and the height less 80 at the top, so 1840 on a screen 1920 high.
    const float expectedY = position == BannerPosition::bottom ? 0.0f : float(app.GetScreen().Height()) - 80;
    EXPECT_FLOAT_EQ(rect.y, expectedY);
    AdvertisementManager::HideBanner();
    loop.RunFrames(1);
    EXPECT_EQ(app.GetWorld().Find(LocalTestAdManager::BANNER_NODE), nullptr);
  }
}

}  // namespace
}  // namespace solitaire
