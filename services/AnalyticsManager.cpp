/*
 * Turns requests to track something into calls on a list of analytics controllers. Requests arrive
 * through the static Track functions or as bus messages that Observe forwards to them, while
 * interstitial and rewarded counts and day-N retention are worked out in Update. Awake claims the
 * single instance; Start then loads the settings and user id, builds the controllers through
 * CheckConsent and subscribes to the bus. Until Start sets active_, no event is sent. A consent
 * refusal empties the controller list, so later events are still noted in lastEvents_ but reach no
 * controller. Counters, retention dates and the user id persist in the framework store.
 */
#include "services/AnalyticsManager.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/json/JsonReader.h"
#include "platform/scene/Node.h"
#include "platform/storage/FrameworkStore.h"
#include "services/DevelopmentOnly.h"
#include "services/FrameworkPrefs.h"
#include "services/GDPRManager.h"
#include "services/LogoSceneManager.h"

namespace solitaire {
namespace {

// Cap on lastEvents_; code that appends a label trims from the front, so the oldest goes first.
constexpr std::size_t kEventsKept = 10;

// Zero padding makes text order equal date order, which CheckRetention relies on when it compares
// strings: month "09" sorts before "10", while "9" would not.
std::string DateText(std::chrono::year_month_day day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(day.year()), unsigned(day.month()), unsigned(day.day()));
  return text;
}

std::string Lower(std::string text) {
  // tolower is undefined for negative values other than EOF, hence the cast to unsigned char
  // first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A 128-bit random id written as a GUID.
std::string NewGuid(platform::App& app) {
  std::uint64_t a = 0, b = 0;
  if (app.HasDevice()) {
    a = app.GetDevice().GetRandom().Next();
    b = app.GetDevice().GetRandom().Next();
  } else {
    a = platform::Random::SeedFromClock();
    b = a * 0x9E3779B97F4A7C15ull;
  }
  char text[40];
  // a fills the first 16 hex digits (8+4+4) and b the last 16 (4+12); with four hyphens that is 36
  // characters, which fits the buffer with its terminator.
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", unsigned(a >> 32), unsigned((a >> 16) & 0xffff),
                unsigned(a & 0xffff), unsigned(b >> 48), static_cast<unsigned long long>(b & 0xffffffffffffull));
  return text;
}

}  // namespace

// Null when no app is current as well as when no manager is found, so callers must test the
// result.
AnalyticsManager* AnalyticsManager::Instance() {
  platform::App* app = platform::App::Current();
  return app ? app->Instances().Find<AnalyticsManager>() : nullptr;
}

// Empty text is not an error and gives the defaults without a warning. Unreadable text gives a
// fresh default record, so nothing a failed read may have put into `record` gets out.
AnalyticsSettings AnalyticsManager::ParseAnalyticsSettings(const std::string& text) {
  AnalyticsSettings record;
  if (text.empty()) return record;
  if (!platform::FromJson(text, record).Ok()) {
    platform::Log::Warning("analytics settings cannot be read; the defaults are used");
    return AnalyticsSettings{};
  }
  return record;
}

void AnalyticsManager::Awake() {
  if (!GetApp().Instances().Claim(this)) {
    // A duplicate takes its whole node with it. Its claimed_ stays false, which makes Start and
    // OnDestroy return early, so it cannot release the first manager's claim.
    GetNode().Destroy();
    return;
  }
  claimed_ = true;
}

void AnalyticsManager::Start() {
  if (!claimed_) return;
  // A record assigned before Start wins. Otherwise the start-up manager's is copied, looking among
  // the parents first and then at the global instance.
  if (!settings) {
    auto* logo = GetNode().GetComponentInParent<LogoSceneManager>();
    if (!logo) logo = LogoSceneManager::Instance();
    if (logo && logo->settings()) settings = std::make_shared<OstraSettings>(*logo->settings());
  }
  // Leaving here keeps active_ false and subscribes to nothing, so the component stays idle and no
  // user id is made.
  if (!settings || !settings->LoadAnalyticsModule) return;
  analytics_ = ParseAnalyticsSettings(settings->analyticsSettings);
  // The local file counts as a destination of its own, which is why the analytics text has to be
  // parsed before this test.
  if (settings->analyticsProviders.empty() && settings->KochavaConfigurationPrefab.empty() &&
      !analytics_.localFileLog) {
    platform::Log::Error("No Analytics Providers selected on Settings file!");
    return;
  }
  active_ = true;
  // The install's id, made once and kept, so a later launch is the same user.
  platform::FrameworkStore& store = FrameworkPrefs::Of(GetApp());
  userId_ = store.GetString(USER_ID_KEY);
  if (userId_.empty()) {
    userId_ = NewGuid(GetApp());
    store.SetString(USER_ID_KEY, userId_);
  }
  // Both timers start now, so retention is first due after 10 s and the next consent check after
  // 15 s. CheckConsent must follow the user id, which it hands to the local file controller.
  startUs_ = lastConsentUs_ = GetApp().GetTime().UnscaledTimeUs();
  CheckConsent();
  Observe();
}

void AnalyticsManager::Update() {
  if (!active_) return;
  const std::int64_t now = GetApp().GetTime().UnscaledTimeUs();
  // Seconds become microseconds: 15 gives 15,000,000. The next period counts from this frame, so a
  // long stall leads to one check, not a burst of them.
  if (now - lastConsentUs_ >= std::int64_t(CONSENT_PERIOD_SECONDS * 1e6)) {
    lastConsentUs_ = now;
    CheckConsent();
  }
  if (!retentionDone_ && now - startUs_ >= std::int64_t(RETENTION_DELAY_SECONDS * 1e6)) CheckRetention();
  // The flag is cleared before the count is made. Requests that arrive between two frames share
  // one flag and so add one to the counter.
  if (mustTrackInterstitial) {
    mustTrackInterstitial = false;
    RunMilestones(INTERSTITIALS_KEY, analytics_.numberOfInterstitialsToTrack, true);
  }
  if (mustTrackRewarded) {
    mustTrackRewarded = false;
    RunMilestones(REWARDED_KEY, analytics_.numberOfRewardedToTrack, false);
  }
}

void AnalyticsManager::CheckConsent() {
  GDPRManager* consent = GDPRManager::Instance();
  // Analytics is refused only when a consent manager exists, the law applies and the player has
  // not agreed; with no manager it is allowed.
  consentAllows_ = !consent || !consent->IsGDPRApplicable() || consent->IsAnalyticsConsent();
  if (!consentAllows_) {
    // The list holds raw pointers into owned_, so it is emptied before the controllers are
    // destroyed, and localFile_ must not outlive them either.
    analyticsControllers_.clear();
    owned_.clear();
    localFile_ = nullptr;
    return;
  }
  // While consent lasts, controllers already built are kept and Init is not repeated at each
  // check. After a refusal owned_ is empty, so a later agreement builds new ones.
  if (!owned_.empty()) return;
  for (AnalyticsProviders provider : settings->analyticsProviders) {
    if (provider == AnalyticsProviders::Firebase) continue;  // no controller of its own
    owned_.push_back(std::make_unique<InertAnalyticsController>(provider));
  }
  if (analytics_.localFileLog && GetApp().HasDevice()) {
    auto local = std::make_unique<LocalFileAnalyticsController>(GetApp().GetDevice().DataFolder(), userId_, [] {
      // UTC, to the second.
      const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
      const auto day = std::chrono::floor<std::chrono::days>(now);
      // Splits the seconds since midnight: 3725 becomes 01:02:05.
      const std::chrono::hh_mm_ss clock{now - day};
      char text[40];
      std::snprintf(text, sizeof text, "%sT%02d:%02d:%02dZ", DateText(std::chrono::year_month_day{day}).c_str(),
                    int(clock.hours().count()), int(clock.minutes().count()), int(clock.seconds().count()));
      return std::string(text);
    });
    // Taken before the move empties `local`; the object keeps its address inside owned_.
    localFile_ = local.get();
    owned_.push_back(std::move(local));
  }
  // Init comes before registration, so a controller receives no event from the list until it is
  // set up.
  for (auto& controller : owned_) {
    controller->Init();
    RegisterAnalyticsController(controller.get());
  }
}

// Ignores null and duplicates and takes no ownership: a controller registered from outside must
// live until a refusal or OnDestroy clears the list. After a refusal CheckConsent registers only
// the controllers in owned_ again.
void AnalyticsManager::RegisterAnalyticsController(IAnalyticsController* controller) {
  AnalyticsManager* self = Instance();
  if (!self || !controller) return;
  auto& list = self->analyticsControllers_;
  if (std::find(list.begin(), list.end(), controller) == list.end()) list.push_back(controller);
}

template <class F>
void AnalyticsManager::ForEach(F&& f) {
  AnalyticsManager* self = Instance();
  if (!self || !self->active_) return;
  for (IAnalyticsController* c : self->analyticsControllers_) f(*c);
}

// Leaves lastEvents_ alone; the caller records the label itself.
void AnalyticsManager::Send(const std::string& name, const AnalyticsParams& params) {
  for (IAnalyticsController* c : analyticsControllers_) c->TrackEvent(name, params);
}

// Works only inside a static void function, since its `return` leaves the calling Track function.
// `call` is pasted as text, so its arguments are evaluated once per controller, while the label is
// recorded once. Per-event switches are not tested here and must be checked before it.
#define OSTRA_EVENT(call, label)                                                  \
  do {                                                                            \
    AnalyticsManager* self = Instance();                                          \
    if (!self || !self->active_) return;                                          \
    self->lastEvents_.push_back(label);                                           \
    while (self->lastEvents_.size() > kEventsKept) self->lastEvents_.pop_front(); \
    for (IAnalyticsController * c : self->analyticsControllers_) c->call;         \
  } while (false)

// The switches default to false, so nothing passes before Start has read the settings. Controllers
// get the raw name; only the label goes through AnalyticsEventPart.
void AnalyticsManager::TrackScreen(const std::string& s) {
  if (auto* m = Instance(); !m || !m->analytics_.homeScreen) return;
  OSTRA_EVENT(TrackScreen(s), "Show_" + AnalyticsEventPart(s));
}
void AnalyticsManager::TrackLogin(const std::string& n) {
  if (auto* m = Instance(); !m || !m->analytics_.login) return;
  OSTRA_EVENT(TrackLogin(n), "Login_" + AnalyticsEventPart(n));
}
void AnalyticsManager::TrackInvite(int amount, const std::string& n) {
  if (auto* m = Instance(); !m || !m->analytics_.invite) return;
  OSTRA_EVENT(TrackInvite(amount, n), "Invitation_" + AnalyticsEventPart(n));
}
void AnalyticsManager::TrackShare(const std::string& n) {
  if (auto* m = Instance(); !m || !m->analytics_.share) return;
  OSTRA_EVENT(TrackShare(n), "Share_" + AnalyticsEventPart(n));
}
void AnalyticsManager::TrackMovesAdded() {
  if (auto* m = Instance(); !m || !m->analytics_.movesAdded) return;
  OSTRA_EVENT(TrackMovesAdded(), "Moves_Added");
}
void AnalyticsManager::TrackObtainedCoins(const std::string& origin, int coins) {
  if (auto* m = Instance(); !m || !m->analytics_.coinsAdded) return;
  OSTRA_EVENT(TrackObtainedCoins(origin, coins), "Coins_Added");
}
void AnalyticsManager::TrackRate(const std::string& origin) {
  if (auto* m = Instance(); !m || !m->analytics_.rate) return;
  OSTRA_EVENT(TrackRate(origin), "Rated");
}
// Governed by the same `rate` switch as TrackRate.
void AnalyticsManager::TrackShowRatePopup(const std::string& origin) {
  if (auto* m = Instance(); !m || !m->analytics_.rate) return;
  OSTRA_EVENT(TrackShowRatePopup(origin), "Rate_Shown");
}
// Only levels listed exactly are sent: with 5 and 10 listed, level 7 is dropped. An empty list
// turns the event off.
void AnalyticsManager::TrackLevelProgression(int level) {
  auto* m = Instance();
  if (!m) return;
  const auto& levels = m->analytics_.levelsToTrack;
  if (levels.empty() || std::find(levels.begin(), levels.end(), level) == levels.end()) return;
  OSTRA_EVENT(TrackLevelProgression(level), "Level_Completed");
}
// Has no switch in the record; only active_ holds it back.
void AnalyticsManager::TrackBase(const std::string& eventName, const AnalyticsParams& data) {
  OSTRA_EVENT(TrackEvent(eventName, data), eventName);
}

void AnalyticsManager::TrackCrossPromo(CrossPromoEvent e, const std::string& bundle) {
  // Indexed by the enum's value, so the order must follow CrossPromoEvent: Downloaded is 2 and
  // gives "CrossPromo_Downloaded".
  static constexpr const char* names[] = {"NotAvailable", "Shown", "Downloaded"};
  const std::string name = std::string("CrossPromo_") + names[static_cast<int>(e) % 3];
  AnalyticsParams params;
  if (!bundle.empty()) params["bundle"] = bundle;
  OSTRA_EVENT(TrackEvent(name, params), name);
}

void AnalyticsManager::TrackAdView4LTV(const std::string& networkName, const std::string& adType,
                                       const std::string& placement, const std::string& size) {
  AnalyticsManager* self = Instance();
  if (!self || !self->active_) return;
  platform::Log::Info("[Ostra] Calling " + std::to_string(self->analyticsControllers_.size()) +
                      " controllers for analytics.");
  for (IAnalyticsController* c : self->analyticsControllers_) c->TrackAdView4LTV(networkName, adType, placement, size);
}

#undef OSTRA_EVENT

// Only raises a flag; Update does the counting on its next pass. With no milestones listed the
// stored counter stands still.
void AnalyticsManager::TrackInterstitial() {
  if (auto* m = Instance(); m && !m->analytics_.numberOfInterstitialsToTrack.empty()) m->mustTrackInterstitial = true;
}

void AnalyticsManager::TrackRewardedVideo() {
  if (auto* m = Instance(); m && !m->analytics_.numberOfRewardedToTrack.empty()) m->mustTrackRewarded = true;
}

void AnalyticsManager::RunMilestones(const char* key, const std::vector<int>& milestones, bool interstitial) {
  platform::FrameworkStore& store = FrameworkPrefs::Of(GetApp());
  // The store holds the views counted so far, so the current one is c + 1. With 9 stored and a
  // milestone of 10, this call reports 10 and stores 10.
  const int c = store.GetInt(key, 0);
  const bool development = DevelopmentOnly::IsDevelopmentBuild();
  for (int milestone : milestones) {
    // Development builds reach milestones ten times sooner, by integer division: 25 fires at the
    // second view. The event still carries the undivided 25.
    const int m = development ? milestone / 10 : milestone;
    if (c + 1 != m) continue;
    platform::Log::Info(std::string(interstitial ? "Ko: Interstitial Event " : "Ko: Rewarded Event ") +
                        std::to_string(milestone));
    lastEvents_.push_back(std::string(interstitial ? "Interstitial_" : "Video_Reward_") + std::to_string(milestone));
    while (lastEvents_.size() > kEventsKept) lastEvents_.pop_front();
    for (IAnalyticsController* ctl : analyticsControllers_) {
      if (interstitial) {
        ctl->TrackInterstitial(milestone);
      } else {
        ctl->TrackRewardedVideo(milestone);
      }
    }
    // At most one milestone per view. In a development build 20 and 25 both become 2, and only the
    // one listed first is reported.
    break;
  }
  store.SetInt(key, c + 1);
}

std::string AnalyticsManager::Today() const {
  if (!GetApp().HasDevice()) {
    const auto now = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return DateText(std::chrono::year_month_day{now});
  }
  return DateText(GetApp().GetDevice().GetClock().Today());
}

void AnalyticsManager::CheckRetention() {
  // Set before any work, so a failure below is not retried on every frame.
  retentionDone_ = true;
  try {
    platform::FrameworkStore& store = FrameworkPrefs::Of(GetApp());
    const int first = store.GetInt(FIRST_START_KEY, 0);
    platform::Log::Info("Ko: Retention Event First Start = " + std::to_string(first));
    std::chrono::year_month_day today{};
    if (GetApp().HasDevice()) {
      today = GetApp().GetDevice().GetClock().Today();
    } else {
      today = std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    }
    // The first start only stores a due date per listed day and reports nothing. The flag is
    // written last, so an exception on the way leaves it at 0 and the next start sets the dates
    // again.
    if (first == 0) {
      for (int d : analytics_.dayToTrackRetention) {
        // Adding to sys_days carries over month ends: 30 January plus 3 days is 2 February.
        const std::string date = DateText(std::chrono::sys_days{today} + std::chrono::days{d});
        store.SetString(std::string(RETENTION_KEY) + std::to_string(d), date);
        platform::Log::Info("Ko: Retention Event Set for = " + date);
      }
      store.SetInt(FIRST_START_KEY, 1);
      return;
    }
    const std::string todayText = Lower(DateText(today));
    for (int d : analytics_.dayToTrackRetention) {
      const std::string key = std::string(RETENTION_KEY) + std::to_string(d);
      const std::string stored = store.GetString(key);
      // Empty means the day was already reported, or joined the list after the first start.
      if (stored.empty()) continue;
      // "On or after", so a player who skips the exact day is still reported at the next start.
      if (todayText >= Lower(stored)) {
        platform::Log::Info("Ko: Retention Event Day " + std::to_string(d));
        store.DeleteKey(key);
        const std::string name = "Retention_Day_" + std::to_string(d) + "_";
        lastEvents_.push_back(name);
        while (lastEvents_.size() > kEventsKept) lastEvents_.pop_front();
        Send(name, {});
        // One report per start: if days 1 and 7 are both overdue, the one listed first goes now
        // and the other at the next start.
        break;
      }
    }
  } catch (const std::exception& e) {
    platform::Log::Error(e.what());
  }
}

void AnalyticsManager::Observe() {
  MessageManager& bus = MessageManager::Of(GetApp());
  auto text = [](const Message& m, const char* key, const std::string& fallback) {
    if (!m.data) return fallback;
    auto it = m.data->find(key);
    if (it == m.data->end()) return fallback;
    return std::any_cast<std::string>(it->second);  // a mistyped field throws bad_any_cast: dropped below
  };
  // Keeps each handle with its id, since OnDestroy needs both to unsubscribe. The wrapper stores
  // `id` as a bare pointer, so pass string literals.
  auto add = [this, &bus](const char* id, std::function<void(const Message&)> handler) {
    observers_.emplace_back(id, bus.AddObserver(id, [id, handler](const Message& m) {
      try {
        handler(m);
      } catch (const std::bad_any_cast&) {
        platform::Log::Warning(std::string(id) + ": a field is missing or of the wrong type; message dropped");
      }
    }));
  };
  // A base event: "eventName" (the start-up's launch sends none: "App_Start"), the other fields its
  // parameters.
  add("AnalyticsManager.TrackBase", [text](const Message& m) {
    AnalyticsParams params;
    if (m.data)
      for (const auto& [key, value] : *m.data)
        if (key != "eventName") params[key] = value;
    TrackBase(text(m, "eventName", "App_Start"), params);
  });
  add("AnalyticsManager.TrackScreen", [text](const Message& m) { TrackScreen(text(m, "screenName", "ScreenName")); });
  add("AnalyticsManager.TrackLogin", [text](const Message& m) { TrackLogin(text(m, "socialNetwork", "Facebook")); });
  add("AnalyticsManager.TrackShare",
      [text](const Message& m) { TrackShare(text(m, "socialNetwork", "SocialNetwork")); });
  add("AnalyticsManager.TrackInvite", [text](const Message& m) {
    // A missing amount counts as 1, but one of another type throws and drops the whole message.
    int amount = 1;
    if (m.data)
      if (auto it = m.data->find("amount"); it != m.data->end()) amount = std::any_cast<int>(it->second);
    TrackInvite(amount, text(m, "socialNetwork", "SocialNetwork"));
  });
  add("AnalyticsManager.TrackRate", [text](const Message& m) { TrackRate(text(m, "origin", "Rate")); });
  add("AnalyticsManager.TrackShowRatePopup",
      [text](const Message& m) { TrackShowRatePopup(text(m, "origin", "Rate")); });
  add("AnalyticsManager.TrackLevelProgression", [](const Message& m) {
    // Unlike the invite amount, a mistyped level is logged and goes on as 0, which is sent only if
    // 0 is among the levels to track.
    int level = 0;
    if (m.data)
      if (auto it = m.data->find("level"); it != m.data->end()) {
        if (const int* v = std::any_cast<int>(&it->second)) {
          level = *v;
        } else {
          platform::Log::Info("AnalyticsManager.TrackLevelProgression: Incorrect level format");
        }
      }
    TrackLevelProgression(level);
  });
  add("AnalyticsManager.TrackMovesAdded", [](const Message&) { TrackMovesAdded(); });
  add("AnalyticsManager.TrackObtainedCoins", [](const Message& m) {
    if (!m.data || !m.data->count("origin")) throw std::bad_any_cast();  // "origin" is required
    const std::string origin = std::any_cast<std::string>(m.data->at("origin"));
    // Missing or mistyped coins do not drop the message; it is sent with 0.
    int coins = 0;
    if (auto it = m.data->find("coins"); it != m.data->end()) {
      if (const int* v = std::any_cast<int>(&it->second)) {
        coins = *v;
      } else {
        platform::Log::Info("AnalyticsManager.TrackObtainedCoins: Incorrect obtained coins format");
      }
    }
    TrackObtainedCoins(origin, coins);
  });
  add("AnalyticsManager.TrackInterstitial", [](const Message&) { TrackInterstitial(); });
  add("AnalyticsManager.TrackRewardedVideo", [](const Message&) { TrackRewardedVideo(); });
}

void AnalyticsManager::OnDestroy() {
  if (!claimed_) return;
  MessageManager& bus = MessageManager::Of(GetApp());
  // If Start returned early the list is empty and nothing is removed.
  for (const auto& [id, handle] : observers_) bus.RemoveObserver(id, handle);
  observers_.clear();
  analyticsControllers_.clear();
  owned_.clear();
  GetApp().Instances().Release(this);
}

}  // namespace solitaire
