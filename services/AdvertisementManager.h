#pragma once
// The one entry point for interstitials, rewarded videos and the banner. It keeps the network
// adapters in waterfall order (by their Order, whatever order they register in), decides whether an
// interstitial may show (time since the last ad, the level counter "OSTRA_levels", the prime rule),
// walks the waterfall by the mediation type, pauses music and game while a full-screen ad is up and
// reports the outcome to the caller on the main thread, exactly one ending result per show.
//
// It lives on the framework's managers group (created at start-up when the record's
// LoadAdvertisementModule is on). Every class-wide operation acts on the running instance; without
// one it answers false (ShowBanner/HideBanner log "Ostra.AdvertisementManager has not been
// initialized.").
//
// Time: the last ad's time is read on the app's unscaled clock (steady, not stopped by a paused game)
// and is empty until the first ad, so the first request always passes the time rule.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "services/AdTypes.h"
#include "services/MessageManager.h"

namespace solitaire {

class AdvertisementManager : public platform::Component {
 public:
  static constexpr const char* LEVELS_KEY = "OSTRA_levels";
  static constexpr const char* SHOW_INTERSTITIAL_MESSAGE = "AdvertisementManager.ShowInterstitial";
  static constexpr const char* SHOW_REWARDED_MESSAGE = "AdvertisementManager.ShowRewarded";
  static constexpr const char* PAUSE_MUSIC_MESSAGE = "AdvertisementManager.PauseMusic";
  static constexpr const char* UNPAUSE_MUSIC_MESSAGE = "AdvertisementManager.UnpauseMusic";
  static constexpr const char* SHOW_BANNER_MESSAGE = "AdvertisementManager.ShowBanner";
  static constexpr const char* TRACK_INTERSTITIAL_MESSAGE = "AnalyticsManager.TrackInterstitial";
  static constexpr const char* TRACK_REWARDED_MESSAGE = "AnalyticsManager.TrackRewardedVideo";
  // The adapter name of our own development provider (a placeholder drawn in the app).
  static constexpr const char* LOCAL_TEST_PROVIDER = "LocalTest";
  // Real seconds a full-screen ad may keep the game paused without a result before it is unpaused.
  static constexpr double WATCHDOG_SECONDS = 90;

  AdvertisementManager();
  ~AdvertisementManager() override;

  // The running manager of the current app, or null.
  static AdvertisementManager* Instance();

  // ---- class-wide operations ----
  static void RegisterAdManager(IAdManager* manager);
  static void UnregisterAdManager(IAdManager* manager);
  static bool IsInterstitialReady();
  static bool IsRewardedVideoReady();
  static bool IsBannerReady();
  static bool WillShowInterstitial(int currentLevel);
  static bool ShowInterstitial(int currentLevel, InterstitialCallback callback, InterstitialKind kind);
  static bool ShowInterstitial(IAdPermission& adPermission, InterstitialCallback callback, const std::string& zone);
  static bool ShowRewardedVideo(RewardedAdCallback callback);
  static bool ShowBanner();
  static void HideBanner();
  static int GetBannerHeightInPixels() { return 80; }
  static void ShowConsentWindow(int index);
  static void ShowAdvertisementTest(int index);
  static bool IsPrimeNumber(int n);

  // ---- the record's values as the manager reads them (defaults without a record) ----
  bool EnableInterstitial() const;
  int Level() const;
  bool EnableRewardedVideo() const;
  bool EnableBanner() const;
  bool UseTimeBetweenInterstitials() const;
  float TimePreventInterstitialFromReward() const;
  float TimePreventInterstitualFromInterstitial() const;
  BannerPosition bannerPosition() const;
  int videoRewardAmount() const;
  bool usePauseMusic() const;
  bool usePauseGame() const;
  bool UsePrimesSelector() const { return usePrimesSelector; }

  // ---- state ----
  std::shared_ptr<const OstraSettings> settings;  // null: taken from the start-up manager at Start
  bool usePrimesSelector = true;
  std::optional<std::int64_t> TimeLastShowAd;  // empty: never; else the unscaled clock in µs
  AdType LastAdType = AdType::Intertstitial;
  MediationType mediationType = MediationType::FirstServed;
  int nextIndexForInterstitial = 0;
  int nextIndexForRewarded = 0;
  int nextIndexForBanner = 0;
  IAdManager* fallbackManager = nullptr;
  bool isDebugBuild = false;

  const std::vector<IAdManager*>& AdManagers() const { return adManagers_; }
  // A full-screen ad is up and has not reported its end.
  bool ShowOutstanding() const { return outstanding_ != nullptr; }
  bool MusicPausedByAd() const { return musicPaused_; }
  bool GamePausedByAd() const { return gamePaused_; }
  bool BannerShown() const { return bannerShown_; }
  // The results delivered to callers, latest last (at most 10), as "Interstitial:Closed".
  const std::deque<std::string>& Delivered() const { return delivered_; }
  // Seeds the random mediation (the app's random source seeds it at Start otherwise).
  void SeedRandom(std::uint64_t seed) { random_.seed(seed); }

  struct Request;  // one full-screen show in progress

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  const OstraSettings& Record() const;
  void CreateAdapters();
  bool DoWillShowInterstitial(int currentLevel);
  bool Refuse(InterstitialCallback& callback);
  // The waterfall walk: the adapter to use, or null; `fromFallback` says which one it was.
  IAdManager* Walk(int startIndex, bool (*ready)(IAdManager&), bool& fromFallback, int& usedIndex);
  void Advance(int& startIndex, bool wrap);
  bool InterstitialWaterfall(const std::optional<InterstitialKind>& kind, const std::string& zone,
                             InterstitialCallback callback);
  bool RewardedWaterfall(RewardedAdCallback callback);
  bool BannerWaterfall();
  std::shared_ptr<Request> Begin(AdType type);
  void Finish(Request& request);
  void SetLastShownAd(AdType type);
  void PauseMusic();
  void UnpauseMusic();
  void PauseGame();
  void UnpauseGame();
  void Unpause();
  static void Deliver(std::function<void()> action);
  void Remember(const std::string& line);
  void FlushStore();

  std::vector<IAdManager*> adManagers_;
  std::vector<std::unique_ptr<IAdManager>> ownedAdapters_;  // the placeholder adapters made at Start
  std::shared_ptr<Request> outstanding_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::mt19937_64 random_{0};
  MessageManager::ObserverId interstitialObserver_ = 0;
  MessageManager::ObserverId rewardedObserver_ = 0;
  int signalListener_ = 0;
  bool claimed_ = false;
  bool musicPaused_ = false;
  bool gamePaused_ = false;
  bool bannerShown_ = false;
  std::deque<std::string> delivered_;
};

}  // namespace solitaire
