/*
 * Chooses an ad adapter for each show request, pauses music and game while a full-screen ad is
 * open, and hands the results to the caller on the main thread. A request passes the settings and
 * policy checks, then a waterfall walks the sorted adapters and starts the first ready one with a
 * wrapped callback; results come back through Deliver into Request::Handle, which ends the show
 * through Finish. The outstanding_ slot holds one full-screen show at a time, and its paused flag
 * lets the ending result, the resume signal and the watchdog give the pause back just once. Awake
 * has to claim the instance first, since Start, OnEnable, OnDisable and OnDestroy return at once
 * without claimed_.
 */
#include "services/AdvertisementManager.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdio>

#include "platform/app/App.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/Node.h"
#include "platform/storage/FrameworkStore.h"
#include "services/DevelopmentOnly.h"
#include "services/Dispatcher.h"
#include "services/FrameworkPrefs.h"
#include "services/LocalTestAdManager.h"
#include "services/LogoSceneManager.h"
#include "services/PlaceholderAdManager.h"

namespace solitaire {
namespace {

constexpr const char* NOT_INITIALIZED = "Ostra.AdvertisementManager has not been initialized.";
// Reward type reported, with an amount of 1, when a rewarded request is answered without an
// adapter.
constexpr const char* REWARD_TYPE = "virtual_currency";
// Upper bound on the history that Remember keeps.
constexpr std::size_t kDeliveredKept = 10;

// Stands in while no settings are set, so Record() can return a reference at any time. The static
// object outlives every manager.
const OstraSettings& DefaultRecord() {
  static const OstraSettings record;
  return record;
}

// These three are plain functions so that Walk can take the readiness question as a function
// pointer and serve all three waterfalls.
bool InterstitialReady(IAdManager& m) { return m.isInterstitialReady(); }
bool RewardedReady(IAdManager& m) { return m.IsRewardedVideoReady(); }
bool BannerReady(IAdManager& m) { return m.IsBannerReady(); }

// Used for a log line only. The limits between ads are measured with UnscaledTimeUs, so a changed
// wall clock does not affect them.
std::string UtcNow(platform::App& app) {
  const auto now = app.HasDevice() ? app.GetDevice().GetClock().Now() : platform::Clock::SystemNow();
  const platform::Clock::DateTime t = platform::Clock::Fields(now);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return text;
}

}  // namespace

// The names stand in the order of the enum's values. A negative value becomes a huge index in the
// cast, so the one upper check covers both ends.
const char* AdResultName(AdResult result) {
  static constexpr std::array<const char*, 6> names{"Skipped", "Failed", "NotReady", "Closed", "Rewarded", "Shown"};
  const auto i = static_cast<std::size_t>(result);
  return i < names.size() ? names[i] : "?";
}

const char* AdTypeName(AdType type) { return type == AdType::Rewarded ? "Rewarded" : "Intertstitial"; }

// Unlike the other name functions, a value out of range gives "Any" here, because the result also
// serves as a zone name.
const char* InterstitialKindName(InterstitialKind kind) {
  static constexpr std::array<const char*, 10> names{
      "Static",         "Video",         "PauseZone",  "WinZone",   "LoseZone",
      "StartLevelZone", "OnNewGameZone", "OnMainMenu", "OnLevelUP", "Any"};
  const auto i = static_cast<std::size_t>(kind);
  return i < names.size() ? names[i] : "Any";
}

namespace {
// Index and enum value must stay equal: one function below turns the value into an index, the
// other casts the index back to the enum.
constexpr std::array<const char*, 10> kProviderNames{"LabCave",  "AdMob",        "Ironsource", "UnityAds", "Chartboost",
                                                     "AppLovin", "AdMobBidding", "Fyber",      "Vungle",   "AdColony"};
}

const char* AdvertisementProvidersName(AdvertisementProviders provider) {
  const auto i = static_cast<std::size_t>(provider);
  return i < kProviderNames.size() ? kProviderNames[i] : "?";
}

// The comparison is exact and case-sensitive: "AdMob" is found at index 1 and becomes AdMob, while
// "admob" gives none.
std::optional<AdvertisementProviders> ParseAdvertisementProvider(std::string_view name) {
  for (std::size_t i = 0; i < kProviderNames.size(); ++i)
    if (name == kProviderNames[i]) return static_cast<AdvertisementProviders>(i);
  return std::nullopt;
}

// One full-screen show. The adapter gets a wrapper that may be called on any thread and any number
// of times; every call is moved to the main thread, and only results up to the first ending one
// reach the caller. The ending result unpauses what the show paused.
struct AdvertisementManager::Request {
  AdType type = AdType::Intertstitial;
  InterstitialCallback interstitial;
  RewardedAdCallback rewarded;
  // Expires when OnDestroy resets alive_. It is tested before owner is used, because owner is a
  // bare pointer that says nothing about whether the manager still exists.
  std::weak_ptr<int> manager;
  AdvertisementManager* owner = nullptr;
  // Unscaled time, so the watchdog keeps counting while PauseGame holds the time scale at 0.
  std::int64_t startedUs = 0;
  bool ended = false;
  bool paused = false;  // this show paused music or game (and has not given them back)
  int lateResults = 0;  // results that came after the end and were dropped

  // Takes one result, already on the main thread. For a watched video the results Shown (5),
  // Rewarded (4) and Closed (3) pass in turn: the first two are above Closed and leave the request
  // open, the third ends it. The pause is given back before the caller hears of the end.
  void Handle(AdResult result, const std::string& rewardType, double amount) {
    if (ended) {
      ++lateResults;
      platform::Log::Info(std::string("OSTRA: result ") + AdResultName(result) + " after the ad ended is dropped");
      return;
    }
    // A request answered without an adapter is owned by its queued action and may outlive the
    // manager. The caller still gets its result then, but the messages and bookkeeping are
    // skipped.
    AdvertisementManager* m = manager.expired() ? nullptr : owner;
    if (m) {
      platform::App& app = m->GetApp();
      // The two ad types are tracked at different moments: an interstitial when it closes, a
      // rewarded video when the reward is earned. A skipped video is therefore not tracked.
      if (type == AdType::Intertstitial && result == AdResult::Closed)
        MessageManager::Of(app).PostNotification(TRACK_INTERSTITIAL_MESSAGE, m->AliveToken());
      if (type == AdType::Rewarded && result == AdResult::Rewarded)
        MessageManager::Of(app).PostNotification(TRACK_REWARDED_MESSAGE, m->AliveToken());
    }
    const bool terminal = IsTerminal(result);
    if (terminal) {
      // Set before Finish and the callback run, so a result that arrives from inside either of
      // them is already treated as late. Finish also frees the outstanding slot first, which lets
      // the callback request the next ad.
      ended = true;
      if (m) m->Finish(*this);
    }
    if (m) m->Remember(std::string(type == AdType::Rewarded ? "Rewarded:" : "Interstitial:") + AdResultName(result));
    if (type == AdType::Rewarded) {
      // The call goes through a local copy, so the function object survives while it runs even
      // though the field is cleared. Clearing the field releases whatever the callback captured.
      RewardedAdCallback cb = rewarded;
      if (terminal) rewarded = nullptr;  // dropped after the ending result
      if (cb) cb(result, rewardType, amount);
    } else {
      InterstitialCallback cb = interstitial;
      if (terminal) interstitial = nullptr;
      if (cb) cb(result);
    }
  }
};

AdvertisementManager::AdvertisementManager() = default;
AdvertisementManager::~AdvertisementManager() = default;

AdvertisementManager* AdvertisementManager::Instance() {
  platform::App* app = platform::App::Current();
  return app ? app->Instances().Find<AdvertisementManager>() : nullptr;
}

// ---------------------------------------------------------------- life cycle

void AdvertisementManager::Awake() {
  // When the claim fails, claimed_ stays false, and that keeps the later life-cycle methods of
  // this component from touching the first manager's state.
  if (!GetApp().Instances().Claim(this)) {
    Destroy();  // a second manager removes itself
    return;
  }
  claimed_ = true;
  isDebugBuild = DevelopmentOnly::IsDevelopmentBuild();
  platform::App& app = GetApp();
  if (app.HasDevice()) random_.seed(app.GetDevice().GetRandom().DeriveSeed());
  // The listener captures this, so it also carries a weak token and does nothing once OnDestroy
  // has reset alive_.
  std::weak_ptr<int> alive = alive_;
  signalListener_ = app.AddSignalListener([this, alive](platform::AppSignal signal) {
    if (alive.expired()) return;
    if (signal == platform::AppSignal::Resume) {
      // Back from the background: whatever a full-screen ad paused is given back, its result (if it
      // still comes) is delivered as usual.
      if (outstanding_ && outstanding_->paused) {
        platform::Log::Info("OSTRA: app resumed with an ad open; music and game unpaused");
        // Cleared first so that neither the watchdog nor the ending result unpauses again. The
        // request itself stays outstanding, so no other full-screen ad can start until its result
        // arrives.
        outstanding_->paused = false;
        Unpause();
      }
    }
    // Runs for each signal, not just Resume, so the stored request counter is saved at these
    // moments too.
    FlushStore();
  });
}

void AdvertisementManager::Start() {
  if (!claimed_) return;
  // Settings assigned before Start take precedence. Otherwise the logo scene's record is copied,
  // so later changes to that record do not reach this manager; with neither, the default record
  // applies.
  if (!settings) {
    auto* logo = GetNode().GetComponentInParent<LogoSceneManager>();
    if (!logo) logo = LogoSceneManager::Instance();
    if (logo && logo->settings()) settings = std::make_shared<OstraSettings>(*logo->settings());
  }
  CreateAdapters();
}

// Builds one adapter per usable entry of the provider list, with the entry's position as its
// Order. With the list AdMob, an unknown name, Vungle, the orders are 0 and 2; the gap does no
// harm because orders are only compared, not used as indexes.
void AdvertisementManager::CreateAdapters() {
  const OstraSettings& record = Record();
  if (record.advertisementProviders.empty()) {
    platform::Log::Warning("No Advertisement Providers selected on Settings file!");
    return;
  }
  for (std::size_t i = 0; i < record.advertisementProviders.size(); ++i) {
    const std::string& name = record.advertisementProviders[i];
    platform::Log::Info("Provider: " + name);
    const int order = static_cast<int>(i);
    // Tested before the provider names. This adapter is a component owned by the node, so one
    // already present is reused instead of adding a second.
    if (name == LOCAL_TEST_PROVIDER) {
      auto* adapter = GetNode().GetComponent<LocalTestAdManager>();
      if (!adapter) adapter = GetNode().AddComponent<LocalTestAdManager>();
      adapter->SetEnabled(true);
      adapter->SetOrder(order);
      RegisterAdManager(adapter);
    } else if (auto provider = ParseAdvertisementProvider(name)) {
      // A provider whose name matches an adapter already owned is not created again; the earlier
      // place in the list counts.
      const bool known =
          std::any_of(ownedAdapters_.begin(), ownedAdapters_.end(), [&](const auto& a) { return a->Name() == name; });
      if (!known) {
        // The vector may move its unique_ptrs as it grows, but the adapters themselves stay where
        // they are, so the bare pointers in adManagers_ remain valid.
        ownedAdapters_.push_back(std::make_unique<PlaceholderAdManager>(*provider, order));
        RegisterAdManager(ownedAdapters_.back().get());
      }
    } else {
      platform::Log::Error("The selected Provider has no associated Manager.");
    }
    platform::Log::Info(std::string("Ostra.AdvertisementManager test enabled : ") + (isDebugBuild ? "True" : "False"));
  }
}

// Lets other code ask for ads by message instead of by call. The observers go through the static
// functions, so they capture nothing, and the returned bool is dropped: a sender learns the
// outcome from its callback alone.
void AdvertisementManager::OnEnable() {
  if (!claimed_) return;
  MessageManager& bus = MessageManager::Of(GetApp());
  interstitialObserver_ = bus.AddObserver(SHOW_INTERSTITIAL_MESSAGE, [](const Message& message) {
    InterstitialCallback callback;
    int level = 0;
    // any_cast needs the exact stored type. A lambda put into the message without being wrapped in
    // InterstitialCallback, or a level stored as long, throws and drops the whole message. A
    // missing field is fine: no callback, and level 0, which takes the counting path of the
    // policy.
    try {
      if (message.data) {
        if (auto it = message.data->find("callback"); it != message.data->end())
          callback = std::any_cast<InterstitialCallback>(it->second);
        if (auto it = message.data->find("level"); it != message.data->end()) level = std::any_cast<int>(it->second);
      }
    } catch (const std::bad_any_cast&) {
      platform::Log::Warning(std::string(SHOW_INTERSTITIAL_MESSAGE) + ": a field of the wrong type; message dropped");
      return;
    }
    ShowInterstitial(level, std::move(callback), InterstitialKind::Any);
  });
  rewardedObserver_ = bus.AddObserver(SHOW_REWARDED_MESSAGE, [](const Message& message) {
    RewardedAdCallback callback;
    try {
      if (message.data)
        if (auto it = message.data->find("callback"); it != message.data->end())
          callback = std::any_cast<RewardedAdCallback>(it->second);
    } catch (const std::bad_any_cast&) {
      platform::Log::Warning(std::string(SHOW_REWARDED_MESSAGE) + ": a field of the wrong type; message dropped");
      return;
    }
    ShowRewardedVideo(std::move(callback));
  });
}

// Pairs with OnEnable. Without the removal, enabling the component again would add a second
// observer and one message would request two ads.
void AdvertisementManager::OnDisable() {
  if (!claimed_) return;
  MessageManager& bus = MessageManager::Of(GetApp());
  bus.RemoveObserver(SHOW_INTERSTITIAL_MESSAGE, interstitialObserver_);
  bus.RemoveObserver(SHOW_REWARDED_MESSAGE, rewardedObserver_);
}

void AdvertisementManager::Update() {
  // Nothing to watch when no show is open or its pause has already been given back.
  if (!outstanding_ || !outstanding_->paused) return;
  const std::int64_t now = GetApp().GetTime().UnscaledTimeUs();
  if (now - outstanding_->startedUs > static_cast<std::int64_t>(WATCHDOG_SECONDS * 1e6)) {
    platform::Log::Warning("OSTRA: no result from the ad in time; music and game unpaused");
    // Only the pause ends here. The request stays outstanding, so a result that comes after the
    // watchdog still reaches the caller.
    outstanding_->paused = false;
    Unpause();
  }
}

// The order matters: the unpause comes while the alive token still exists, then the request and
// token go, which turns late adapter calls and signals into no-ops. The bare pointers are cleared
// before the adapters they point to are destroyed.
void AdvertisementManager::OnDestroy() {
  if (!claimed_) return;
  if (outstanding_ && outstanding_->paused) Unpause();
  outstanding_.reset();
  alive_.reset();
  GetApp().RemoveSignalListener(signalListener_);
  adManagers_.clear();
  fallbackManager = nullptr;
  ownedAdapters_.clear();
  GetApp().Instances().Release(this);
}

void AdvertisementManager::FlushStore() {
  // The action captures the app and not the manager, because a queued save may run after this
  // manager has gone.
  platform::App* app = &GetApp();
  Deliver([app] { FrameworkPrefs::Of(*app).Save(); });
}

// ---------------------------------------------------------------- settings

const OstraSettings& AdvertisementManager::Record() const { return settings ? *settings : DefaultRecord(); }
// These accessors read the record at each call, so a replaced settings object takes effect at the
// next request.
bool AdvertisementManager::EnableInterstitial() const { return Record().enableInterstitial; }
int AdvertisementManager::Level() const { return Record().fromLevel; }
bool AdvertisementManager::EnableRewardedVideo() const { return Record().enableRewardedVideo; }
bool AdvertisementManager::EnableBanner() const { return Record().enableBanner; }
bool AdvertisementManager::UseTimeBetweenInterstitials() const { return Record().useTimeBetweenInterstitials; }
float AdvertisementManager::TimePreventInterstitialFromReward() const {
  return Record().timePreventInterstitialFromReward;
}
float AdvertisementManager::TimePreventInterstitualFromInterstitial() const {
  return Record().timePreventInterstitualFromInterstitial;
}
BannerPosition AdvertisementManager::bannerPosition() const { return Record().bannerPosition; }
int AdvertisementManager::videoRewardAmount() const { return Record().videoRewardAmount; }
// The two pause settings carry Android in their field names, but no platform check is made here.
bool AdvertisementManager::usePauseMusic() const { return Record().UsePauseMusicOnAndroid; }
bool AdvertisementManager::usePauseGame() const { return Record().UsePauseGameOnAndroid; }

// ---------------------------------------------------------------- registration

void AdvertisementManager::RegisterAdManager(IAdManager* manager) {
  AdvertisementManager* self = Instance();
  if (!self || !manager) return;
  // Registering the same adapter twice is harmless; the walk would otherwise ask it twice.
  if (std::find(self->adManagers_.begin(), self->adManagers_.end(), manager) != self->adManagers_.end()) return;
  const int order = manager->Order();
  // An adapter without a place in the provider list is not sorted in. It becomes the fallback,
  // asked after all others have declined, and a later one replaces it.
  if (order < 0) {
    self->fallbackManager = manager;
    return;
  }
  // Kept sorted by Order; adapters of equal order keep their registration order.
  auto at = std::upper_bound(self->adManagers_.begin(), self->adManagers_.end(), order,
                             [](int o, IAdManager* m) { return o < m->Order(); });
  // With orders 0 and 2 registered, an adapter of order 1 goes before the 2; another of order 2
  // would go after it.
  self->adManagers_.insert(at, manager);
}

void AdvertisementManager::UnregisterAdManager(IAdManager* manager) {
  AdvertisementManager* self = Instance();
  if (!self) return;
  // The list holds bare pointers, so an adapter destroyed before the manager has to be taken out
  // here first.
  std::erase(self->adManagers_, manager);
  if (self->fallbackManager == manager) self->fallbackManager = nullptr;
}

// ---------------------------------------------------------------- readiness

bool AdvertisementManager::IsInterstitialReady() {
  AdvertisementManager* self = Instance();
  // Answers for the setting and the adapters only. The level and time rules are applied when the
  // ad is requested, so true here does not promise a show.
  if (!self || !self->EnableInterstitial()) return false;
  for (IAdManager* m : self->adManagers_)
    if (m->isInterstitialReady()) return true;
  return self->fallbackManager && self->fallbackManager->isInterstitialReady();
}

bool AdvertisementManager::IsRewardedVideoReady() {
  AdvertisementManager* self = Instance();
  if (!self || !self->EnableRewardedVideo()) return false;
  // A development build grants the reward even with no adapter ready, see RewardedWaterfall, so
  // the offer can be made without asking.
  if (self->isDebugBuild) return true;
  for (IAdManager* m : self->adManagers_)
    if (m->IsRewardedVideoReady()) return true;
  return self->fallbackManager && self->fallbackManager->IsRewardedVideoReady();
}

bool AdvertisementManager::IsBannerReady() {
  AdvertisementManager* self = Instance();
  if (!self || !self->EnableBanner()) return false;
  for (IAdManager* m : self->adManagers_)
    if (m->IsBannerReady()) return true;
  return self->fallbackManager && self->fallbackManager->IsBannerReady();
}

// ---------------------------------------------------------------- policy

bool AdvertisementManager::IsPrimeNumber(int n) {
  // Numbers up to 3 all count as prime, 1 included. From 4 on, the divisors up to the rounded-up
  // root are tried: 9 has limit 3 and is divided by 3, 7 also has limit 3 and is left undivided.
  // The limit stays below n, so n never divides itself.
  if (n <= 3) return true;
  const int limit = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  for (int i = 2; i <= limit; ++i)
    if (n % i == 0) return false;
  return true;
}

bool AdvertisementManager::WillShowInterstitial(int currentLevel) {
  // Not a pure query: with a level of 0 or less, a call that passes the time limit raises the
  // stored request counter.
  AdvertisementManager* self = Instance();
  return self && self->DoWillShowInterstitial(currentLevel);
}

bool AdvertisementManager::DoWillShowInterstitial(int currentLevel) {
  // The checks run from setting to time limit to level, so a request refused by the first two is
  // not counted.
  if (!EnableInterstitial()) return false;
  // TimeLastShowAd is empty until an ad has been recorded, so the first request has no waiting
  // time.
  if (UseTimeBetweenInterstitials() && TimeLastShowAd) {
    const double elapsed = double(GetApp().GetTime().UnscaledTimeUs() - *TimeLastShowAd) / 1e6;
    platform::Log::Info("timeFromLastAd >> " + std::to_string(elapsed));
    // The kind of the last ad picks the limit. Reaching it exactly is not enough: with a limit of
    // 60, 60.0 seconds is refused and 60.1 passes.
    const double limit = LastAdType == AdType::Rewarded ? TimePreventInterstitialFromReward()
                                                        : TimePreventInterstitualFromInterstitial();
    if (elapsed <= limit) {
      platform::Log::Info("OSTRA: Not enough time to Show InterstitialAd");
      return false;
    }
  }
  // Callers without a level number share a stored counter. It is not reset here, so once it has
  // reached fromLevel, later requests pass this test as well.
  if (currentLevel <= 0) {
    platform::FrameworkStore& store = FrameworkPrefs::Of(GetApp());
    const int levels = store.GetInt(LEVELS_KEY, 0);
    store.SetInt(LEVELS_KEY, levels + 1);
    return levels + 1 >= Level();  // this request counted: with fromLevel 3 the third one shows
  }
  // The primes rule replaces fromLevel: level 4 shows an ad, level 5 does not.
  if (usePrimesSelector) return !IsPrimeNumber(currentLevel);
  return currentLevel >= Level();
}

// A refused request leaves nothing paused: a time scale stopped for it is started again, and a caller
// waiting for an ending result gets one, so no caller is left frozen by an ad that never showed.
bool AdvertisementManager::Refuse(InterstitialCallback& callback) {
  // A time scale of 0 set by PauseGame belongs to an ad that is still open and must stay;
  // gamePaused_ tells it from a stop made by the caller.
  if (GetApp().GetTime().TimeScale() == 0 && !gamePaused_) {
    platform::Log::Info("OSTRA: no interstitial; the stopped time scale is restored");
    GetApp().GetTime().SetTimeScale(1);
  }
  if (callback) {
    // The caller's function is moved out, so it must not be used after Refuse returns.
    InterstitialCallback cb = std::move(callback);
    Remember("Interstitial:NotReady");
    Deliver([cb] { cb(AdResult::NotReady); });
  }
  return false;
}

// ---------------------------------------------------------------- show requests

bool AdvertisementManager::ShowInterstitial(int currentLevel, InterstitialCallback callback, InterstitialKind kind) {
  AdvertisementManager* self = Instance();
  if (!self) return false;
  const bool will = self->DoWillShowInterstitial(currentLevel);
  platform::Log::Info(std::string("WILL SHOW INTERSTITIAL = ") + (will ? "True" : "False"));
  if (!will) return self->Refuse(callback);
  // No cross-promotion package on this platform: it never takes the interstitial's place.
  return self->InterstitialWaterfall(kind, {}, std::move(callback));
}

bool AdvertisementManager::ShowInterstitial(IAdPermission& adPermission, InterstitialCallback callback,
                                            const std::string& zone) {
  AdvertisementManager* self = Instance();
  if (!self || !self->EnableInterstitial()) return false;
  // The permission object decides in place of the level and time rules, which are not consulted
  // for zones.
  if (!adPermission.CanShow(zone)) return self->Refuse(callback);
  return self->InterstitialWaterfall(std::nullopt, zone, std::move(callback));
}

// Asks each adapter at most once, beginning at startIndex and going round: with three adapters and
// start 2 the order is 2, 0, 1. The fallback comes last and leaves usedIndex at -1.
IAdManager* AdvertisementManager::Walk(int startIndex, bool (*ready)(IAdManager&), bool& fromFallback, int& usedIndex) {
  fromFallback = false;
  usedIndex = -1;
  const int n = static_cast<int>(adManagers_.size());
  int index = startIndex;
  // With no adapters there is nothing to walk (and nothing to draw a random start from).
  for (int tried = 0; tried < n; ++tried) {
    // The start may lie outside the list, for instance after an adapter was removed; the walk then
    // begins at 0.
    if (index >= n || index < 0) index = 0;
    if (ready(*adManagers_[static_cast<std::size_t>(index)])) {
      usedIndex = index;
      return adManagers_[static_cast<std::size_t>(index)];
    }
    ++index;
  }
  if (fallbackManager && ready(*fallbackManager)) {
    fromFallback = true;
    return fallbackManager;
  }
  return nullptr;
}

// Sets where the next request of this kind starts, whether or not the current one found an
// adapter. With wrap and three adapters, a sequential start goes 0, 1, 2, 0.
void AdvertisementManager::Advance(int& startIndex, bool wrap) {
  const int n = static_cast<int>(adManagers_.size());
  switch (mediationType) {
    // The guard is needed because a distribution from 0 to -1 is undefined.
    case MediationType::Random: startIndex = n > 0 ? std::uniform_int_distribution<int>(0, n - 1)(random_) : 0; break;
    case MediationType::Sequential:
      ++startIndex;
      if (wrap && startIndex >= n) startIndex = 0;
      break;
    case MediationType::FirstServed: startIndex = 0; break;
  }
}

// Only prepares the request. Making it outstanding and marking it paused is left to the
// waterfalls, since a request answered without an ad needs neither.
std::shared_ptr<AdvertisementManager::Request> AdvertisementManager::Begin(AdType type) {
  auto request = std::make_shared<Request>();
  request->type = type;
  request->manager = alive_;
  request->owner = this;
  request->startedUs = GetApp().GetTime().UnscaledTimeUs();
  return request;
}

void AdvertisementManager::Finish(Request& request) {
  // The resume signal or the watchdog may already have given the pause back.
  if (request.paused) {
    request.paused = false;
    Unpause();
  }
  // A rewarded request refused because another ad is open ends through here too; comparing the
  // pointers keeps it from clearing that other ad's slot.
  if (outstanding_.get() == &request) outstanding_.reset();
}

bool AdvertisementManager::InterstitialWaterfall(const std::optional<InterstitialKind>& kind, const std::string& zone,
                                                 InterstitialCallback callback) {
  bool fromFallback = false;
  int used = -1;
  // While a full-screen ad is open the adapters are not asked, and the new request fails as if
  // none were ready.
  IAdManager* adapter = outstanding_ ? nullptr : Walk(nextIndexForInterstitial, InterstitialReady, fromFallback, used);
  Advance(nextIndexForInterstitial, false);
  if (!adapter) {
    platform::Log::Info("OSTRA: NO Interstitial ready");
    if (GetApp().GetTime().TimeScale() == 0 && !gamePaused_) GetApp().GetTime().SetTimeScale(1);
    if (callback) {
      Remember("Interstitial:Failed");
      Deliver([callback] { callback(AdResult::Failed); });
    }
    return false;
  }
  platform::Log::Info(fromFallback ? std::string("OSTRA: Interstitial from fallback provider")
                                   : "OSTRA: Interstitial from provider " + std::to_string(used));
  std::shared_ptr<Request> request = Begin(AdType::Intertstitial);
  request->interstitial = std::move(callback);
  // Stored before the adapter is called, because the adapter may report at once and the result
  // must find its request.
  outstanding_ = request;
  // Only shows by kind start the waiting time; a show by zone leaves the last recorded ad as it
  // was.
  if (kind) SetLastShownAd(AdType::Intertstitial);
  // Set even when both pause settings are off. musicPaused_ and gamePaused_ record what was really
  // stopped, and the pause and unpause messages are posted either way.
  request->paused = true;
  MessageManager::Of(GetApp()).PostNotification(PAUSE_MUSIC_MESSAGE, AliveToken());
  PauseMusic();
  PauseGame();
  std::weak_ptr<Request> weak = request;
  InterstitialCallback wrapper = [weak](AdResult result) {
    Deliver([weak, result] {
      // Interstitials carry no reward, so type and amount stay empty and 0.
      if (auto r = weak.lock()) r->Handle(result, {}, 0);
    });
  };
  // The request lives while it is outstanding; the wrapper holds it only weakly, so late calls after
  // the manager is gone do nothing.
  if (kind) {
    adapter->ShowInterstitialByKind(*kind, wrapper);
  } else {
    adapter->ShowInterstitialByZone(zone, wrapper);
  }
  return true;
}

bool AdvertisementManager::ShowRewardedVideo(RewardedAdCallback callback) {
  AdvertisementManager* self = Instance();
  // No time limit applies to rewarded videos, though showing one starts the waiting time for the
  // next interstitial.
  if (!self || !self->EnableRewardedVideo()) return false;
  return self->RewardedWaterfall(std::move(callback));
}

bool AdvertisementManager::RewardedWaterfall(RewardedAdCallback callback) {
  bool fromFallback = false;
  int used = -1;
  IAdManager* adapter = outstanding_ ? nullptr : Walk(nextIndexForRewarded, RewardedReady, fromFallback, used);
  Advance(nextIndexForRewarded, true);
  if (!adapter) {
    platform::Log::Info("OSTRA: Rewarded Video not shown ");
    if (GetApp().GetTime().TimeScale() == 0 && !gamePaused_) GetApp().GetTime().SetTimeScale(1);
    // A development build plays as if the video was watched; a release build reports the failure.
    std::shared_ptr<Request> request = Begin(AdType::Rewarded);
    request->rewarded = std::move(callback);
    // The action owns the request, since it is never put into outstanding_ and would otherwise be
    // gone before a queued delivery. It paused nothing, so its end posts no unpause.
    auto deliver = [request](AdResult r) { request->Handle(r, REWARD_TYPE, 1); };
    if (isDebugBuild) {
      // Both results go in one action, so the reward reaches the caller before the ending result
      // with nothing queued between them.
      Deliver([deliver] {
        deliver(AdResult::Rewarded);
        deliver(AdResult::Closed);
      });
    } else {
      Deliver([deliver] { deliver(AdResult::Failed); });
    }
    return false;
  }
  platform::Log::Info(fromFallback ? std::string("OSTRA: Rewarded Video from fallback provider ")
                                   : "OSTRA: Rewarded Video from provider " + std::to_string(used));
  std::shared_ptr<Request> request = Begin(AdType::Rewarded);
  request->rewarded = std::move(callback);
  outstanding_ = request;
  SetLastShownAd(AdType::Rewarded);
  request->paused = true;
  MessageManager::Of(GetApp()).PostNotification(PAUSE_MUSIC_MESSAGE, AliveToken());
  PauseMusic();
  PauseGame();
  std::weak_ptr<Request> weak = request;
  adapter->ShowRewardedVideo([weak](AdResult result, const std::string& type, double amount) {
    // Type and amount are captured by value because the delivery may run after the adapter's call
    // has returned.
    Deliver([weak, result, type, amount] {
      if (auto r = weak.lock()) r->Handle(result, type, amount);
    });
  });
  return true;
}

bool AdvertisementManager::ShowBanner() {
  AdvertisementManager* self = Instance();
  if (!self) {
    platform::Log::Warning(NOT_INITIALIZED);
    return false;
  }
  if (!self->EnableBanner()) {
    platform::Log::Warning("Banner are not enabled in " + self->GetNode().Name());
    return false;
  }
  return self->BannerWaterfall();
}

bool AdvertisementManager::BannerWaterfall() {
  bool fromFallback = false;
  int used = -1;
  // Banners do not take the outstanding slot: one can be shown while a full-screen ad is open, and
  // it pauses nothing and reports no result.
  IAdManager* adapter = Walk(nextIndexForBanner, BannerReady, fromFallback, used);
  Advance(nextIndexForBanner, true);
  if (!adapter) {
    platform::Log::Info("OSTRA: Banner not shown ");
    return false;
  }
  platform::Log::Info(fromFallback ? std::string("OSTRA: Banner from fallback provider ")
                                   : "OSTRA: Banner from provider " + std::to_string(used));
  adapter->ShowBanner(bannerPosition());
  bannerShown_ = true;
  MessageManager::Of(GetApp()).PostNotification(SHOW_BANNER_MESSAGE, AliveToken());
  return true;
}

void AdvertisementManager::HideBanner() {
  AdvertisementManager* self = Instance();
  if (!self) {
    platform::Log::Warning(NOT_INITIALIZED);
    return;
  }
  if (!self->EnableBanner()) return;
  for (IAdManager* m : self->adManagers_) m->HideBanner();
  self->bannerShown_ = false;
}

void AdvertisementManager::ShowConsentWindow(int index) {
  AdvertisementManager* self = Instance();
  // The index is a position in the sorted adapter list, not a provider's enum value or its Order;
  // one outside the list is ignored.
  if (!self || index < 0 || index >= static_cast<int>(self->adManagers_.size())) return;
  self->adManagers_[static_cast<std::size_t>(index)]->ShowConsentWindow();
}

void AdvertisementManager::ShowAdvertisementTest(int index) {
  AdvertisementManager* self = Instance();
  if (!self || index < 0 || index >= static_cast<int>(self->adManagers_.size())) return;
  self->adManagers_[static_cast<std::size_t>(index)]->ShowMediationTest();
}

// ---------------------------------------------------------------- bookkeeping and pausing

void AdvertisementManager::SetLastShownAd(AdType type) {
  // Recorded as the show starts, so the time the ad itself takes counts towards the waiting time.
  LastAdType = type;
  TimeLastShowAd = GetApp().GetTime().UnscaledTimeUs();
  platform::Log::Info(std::string("SetLastShownAd >> ") + AdTypeName(type) + " // " + UtcNow(GetApp()));
}

void AdvertisementManager::PauseMusic() {
  if (!usePauseMusic()) return;
  if (auto* device = GetApp().Instances().Find<platform::AudioDevice>()) device->Pause();
  // Set even without an audio device; UnpauseMusic then just clears it.
  musicPaused_ = true;
  platform::Log::Info("//----------> PauseMusic");
}

void AdvertisementManager::UnpauseMusic() {
  // Looks at what was paused and not at the setting, so music comes back even if the setting
  // changed while the ad was open.
  if (!musicPaused_) return;
  if (auto* device = GetApp().Instances().Find<platform::AudioDevice>()) device->Resume();
  musicPaused_ = false;
  platform::Log::Info("//----------> UnpauseMusic");
}

void AdvertisementManager::PauseGame() {
  if (!usePauseGame()) return;
  GetApp().GetTime().SetTimeScale(0);
  // Marks the stopped time scale as the manager's own, so refused requests do not restart the game
  // behind an open ad.
  gamePaused_ = true;
  platform::Log::Info("//----------> PauseGame");
}

void AdvertisementManager::UnpauseGame() {
  if (!gamePaused_) return;
  GetApp().GetTime().SetTimeScale(1);
  gamePaused_ = false;
  platform::Log::Info("//----------> UnpauseGame");
}

void AdvertisementManager::Unpause() {
  // Posted even if neither music nor game was stopped, to match the pause message of each show.
  // The callers test the request's paused flag first.
  MessageManager::Of(GetApp()).PostNotification(UNPAUSE_MUSIC_MESSAGE, AliveToken());
  UnpauseMusic();
  UnpauseGame();
}

// Callers see results on the main thread: through the dispatcher when there is one (at once when
// called on the main thread), directly in an app that runs without one.
void AdvertisementManager::Deliver(std::function<void()> action) {
  if (Dispatcher::Instance()) {
    Dispatcher::InvokeAsync(std::move(action));
  } else {
    action();
  }
}

void AdvertisementManager::Remember(const std::string& line) {
  // Newest at the back: an eleventh line pushes out the oldest.
  delivered_.push_back(line);
  while (delivered_.size() > kDeliveredKept) delivered_.pop_front();
}

}  // namespace solitaire
