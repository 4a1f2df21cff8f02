/*
 * Decides when to ask for a rating, shows the dialog and keeps the counters behind that decision
 * in the framework store. Awake claims the single instance, Start loads settings and counters, and
 * TryToShowRate runs the triggers. A request that passes becomes pending and opens at once or from
 * a later Update, when nothing is in its way. Each button closes the dialog, records its outcome
 * and then hands the answer to the waiting callback. Times are in seconds of total play: the
 * stored total of earlier runs plus this session.
 */
#include "services/RateManager.h"

#include <algorithm>

#include "consent/ConsentWidgets.h"
#include "platform/app/App.h"
#include "platform/consent/UrlOpener.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/json/JsonReader.h"
#include "platform/scene/Node.h"
#include "platform/storage/FrameworkStore.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "services/AdvertisementManager.h"
#include "services/DevelopmentOnly.h"
#include "services/Dispatcher.h"
#include "services/FrameworkPrefs.h"
#include "services/GDPRManager.h"
#include "services/KeepAcrossScenes.h"
#include "services/LocalTestAdManager.h"
#include "services/LogoSceneManager.h"
#include "services/MessageManager.h"
#include "services/OstraSettings.h"

namespace solitaire {
namespace {

constexpr const char* TRACK_SHOW_MESSAGE = "AnalyticsManager.TrackShowRatePopup";
constexpr const char* TRACK_RATE_MESSAGE = "AnalyticsManager.TrackRate";
platform::Button* AddButton(platform::Node& panel, const platform::ArtCatalogue* art, const std::string& name,
                            const std::string& label, platform::Vec2 position, int skin) {
  return ConsentWidgets::TextButton(panel, art, name, label, skin, {0.5f, 0.5f}, position, {360, 130});
}

}  // namespace

RateManager* RateManager::Instance() {
  platform::App* app = platform::App::Current();
  return app ? app->Instances().Find<RateManager>() : nullptr;
}

// Empty text gives the defaults without a warning. After a failed read a fresh record is returned,
// because the reader may already have filled some fields of the first one.
RateSettings RateManager::ParseRateSettings(const std::string& text) {
  RateSettings record;
  if (text.empty()) return record;
  platform::JsonReadResult result = platform::FromJson(text, record);
  if (!result.Ok()) {
    platform::Log::Warning("rate settings cannot be read (" + result.error + "); the defaults are used");
    return RateSettings{};
  }
  return record;
}

bool RateManager::IsFullUrl(const std::string& url) {
  std::string_view rest = url;
  if (rest.rfind("https://", 0) == 0) {
    rest.remove_prefix(8);
  } else if (rest.rfind("http://", 0) == 0) {
    rest.remove_prefix(7);
  } else {
    return false;
  }
  // The host ends at the first slash, question mark or hash, or at the end of the text. It must
  // contain a dot, so a bare name such as localhost is refused.
  const std::size_t host = rest.find_first_of("/?#");
  const std::string_view name = rest.substr(0, host);
  if (name.empty() || name.find('.') == std::string_view::npos) return false;
  // Without the cast, bytes of 0x80 and above would be negative where char is signed, and would
  // count as blanks.
  return std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

void RateManager::Awake() {
  // When the claim fails claimed_ stays false, which makes Start and OnDestroy of the duplicate do
  // nothing to the first manager's state.
  if (!GetApp().Instances().Claim(this)) {
    GetNode().Destroy();  // a second manager removes its object
    return;
  }
  claimed_ = true;
  developmentBuild_ = DevelopmentOnly::IsDevelopmentBuild();
  signalListener_ = GetApp().AddSignalListener([this](platform::AppSignal signal) {
    // Before Start has loaded the counters gameTime is 0, and storing it would overwrite the total
    // of earlier runs.
    if (!active_) return;
    // Paused or quitting: the play time so far is kept, so a killed app does not lose it.
    if (signal != platform::AppSignal::Resume) StoreTimes();
  });
}

void RateManager::Start() {
  if (!claimed_) return;
  if (!settings) {
    auto* logo = GetNode().GetComponentInParent<LogoSceneManager>();
    if (!logo) logo = LogoSceneManager::Instance();
    if (logo && logo->settings()) settings = std::make_shared<OstraSettings>(*logo->settings());
  }
  if (!settings || !settings->LoadRateManager) {
    GetNode().SetActive(false);
    return;
  }
  active_ = true;
  rate_ = ParseRateSettings(settings->rateSettings);
  // An empty url_ is the mark that TryToShowRate checks to refuse every prompt.
  url_ = IsFullUrl(rate_.rateDesktopURL) ? rate_.rateDesktopURL : std::string();
  if (url_.empty())
    platform::Log::Warning("Ostra.RateManager: no full store address (rateDesktopURL); the prompt is not shown");
  sessionStartUs_ = GetApp().GetTime().UnscaledTimeUs();
  platform::FrameworkStore& store = FrameworkPrefs::Of(GetApp());
  gameTime = store.GetFloat(GAME_TIME_KEY, 0);
  const float minutes = developmentBuild_ ? rate_.debugTriggerInMinutes : rate_.firstTriggerInMinutes;
  nextInterval = minutes * 60;
  // With nothing stored, the first prompt is due after the first-trigger time: 90 minutes gives
  // 5400 seconds of total play.
  showTime = store.GetFloat(SHOW_TIME_KEY, minutes * 60);
  rated = store.GetInt(RATED_KEY, 0) > 0;
  numAppLaunch = store.GetInt(LAUNCH_KEY, 0) + 1;
  store.SetInt(LAUNCH_KEY, numAppLaunch);
  platform::Log::Info("Ostra.RateManager App Launch : " + std::to_string(numAppLaunch));
  if (rate_.launchAtStartup) TryToShowRate(nullptr);
}

double RateManager::SessionSeconds() const {
  if (!active_) return 0;
  return double(GetApp().GetTime().UnscaledTimeUs() - sessionStartUs_) / 1e6;
}

// Not a plain query: a due time trigger moves showTime on and stores it, even if the dialog opens
// later. Call it only after the checks that could still refuse the prompt.
bool RateManager::MakeDecision() {
  platform::FrameworkStore& store = FrameworkPrefs::Of(GetApp());
  // Reads the store and not the rated field, which OpenDialog resets to false. A development build
  // keeps asking after a rating.
  if (store.GetInt(RATED_KEY, 0) > 0 && !developmentBuild_) return false;
  const float played = gameTime + float(SessionSeconds());
  bool timeDue = false;
  if (rate_.useFirstTrigger && showTime <= played) {
    timeDue = true;
    // The next prompt is one interval of play from now (both sides counted in total play time).
    const float minutes = developmentBuild_ ? rate_.debugTriggerInMinutes : rate_.intervalMinutes;
    // With 5400 seconds played and an interval of 20 minutes, the next prompt is due at 6600.
    showTime = played + minutes * 60;
    store.SetFloat(SHOW_TIME_KEY, showTime);
  }
  bool launchDue = false;
  if (rate_.useNumLaunches) {
    // The later of the two launches counts. With afterNumLaunches 10 and "Not now" at launch 10,
    // the stored key is 11, so launch 10 no longer qualifies and launch 11 does.
    const int from = std::max(rate_.afterNumLaunches, store.GetInt(NEXT_LAUNCH_KEY, 0));
    launchDue = numAppLaunch >= from;
  }
  return timeDue || launchDue;
}

bool RateManager::TryToShowRate(RateCallback callback) {
  RateManager* self = Instance();
  if (!self || !self->active_ || self->url_.empty()) return false;
  if (self->pending_ || self->DialogOpen()) return false;  // one prompt at a time
  if (!self->MakeDecision()) return false;
  // The callback is stored before the dialog can open, so an answer finds it. A refused request
  // drops its callback without calling it.
  self->rateCallback_ = std::move(callback);
  self->pending_ = true;
  if (self->MayOpenNow()) self->OpenDialog();
  return true;
}

bool RateManager::ButtonRateAction(RateCallback callback) {
  RateManager* self = Instance();
  if (!self || !self->active_) return false;
  self->RateEvent();
  if (callback) callback(true);
  return true;
}

// Nothing under way that the dialog would cover: no finger on the table, no card moving, no other
// window of the framework or (through the gate) of the game.
bool RateManager::MayOpenNow() {
  platform::App& app = GetApp();
  // Not over the start-up: only once the game's first scene has been launched.
  if (LogoSceneManager* logo = LogoSceneManager::Instance(); logo && !logo->yaLanzado) return false;
  if (app.GetInput().PointerPressed() || app.GetInput().Dragging()) return false;
  if (app.Tweens().Count() > 0) return false;
  if (GDPRManager* consent = GDPRManager::Instance(); consent && consent->IsDialogOpen()) return false;
  if (AdvertisementManager* ads = AdvertisementManager::Instance()) {
    if (ads->ShowOutstanding()) return false;
    if (auto* local = ads->GetNode().GetComponent<LocalTestAdManager>(); local && local->OverlayOpen()) return false;
  }
  if (auto* gate = app.Instances().Find<IRatePromptGate>(); gate && !gate->CanShowRatePrompt()) return false;
  return true;
}

void RateManager::Update() {
  // A pending request is tried again at each update until the way is clear; the triggers are not
  // evaluated again.
  if (pending_ && !DialogOpen() && MayOpenNow()) OpenDialog();
}

void RateManager::OpenDialog() {
  // Cleared first, so Update does not open a second dialog for the same request. The stored rated
  // flag stays as it is.
  pending_ = false;
  rated = false;
  // A screen root above the game's windows, with a shade that takes every tap beneath it.
  platform::Node* root = ConsentWidgets::Root(GetApp(), DIALOG_NODE);
  root->AddComponent<KeepAcrossScenes>();
  root->GetComponent<platform::Canvas>()->SetSortingOrder(DIALOG_SORTING_ORDER);
  const platform::ArtCatalogue* art = ConsentWidgets::Art(GetApp()).get();
  platform::Node* panel = ConsentWidgets::Panel(*root, art, {880, 720}, "Enjoying the game?");
  ConsentWidgets::Label(*ConsentWidgets::Box(*panel, "Info", {0.5f, 0.5f}, {0, 40}, {780, 200}),
                        "Would you rate it in the store? It takes a moment.", 42, ConsentWidgets::kInk);
  if (settings && !settings->androidIcon.empty()) {
    const auto& resources = GetApp().GetResources();
    // Checked before loading, so a missing icon just leaves the panel without one.
    if (resources.Has<platform::Sprite>(settings->androidIcon)) {
      auto* image =
          ConsentWidgets::Box(*panel, "Icon", {0.5f, 1}, {0, -230}, {120, 120})->AddComponent<platform::Image>();
      image->SetSprite(GetApp().GetResources().Load<platform::Sprite>(settings->androidIcon));
      image->SetRaycastTarget(false);
    }
  }
  // Both listeners capture this, so the dialog must not outlive the manager; OnDestroy closes it
  // for that reason.
  AddButton(*panel, art, "NotNowButton", "Not now", {-200, -220}, 0)->AddClickListener([this] { OnNotNow(); });
  AddButton(*panel, art, "RateButton", "Rate", {200, -220}, 1)->AddClickListener([this] { OnRate(); });
  dialog_ = root;
  MessageManager::Of(GetApp()).PostNotification(TRACK_SHOW_MESSAGE, AliveToken());
  platform::Log::Info("Ostra.RateManager: rating dialog shown");
}

void RateManager::CloseDialog() {
  if (platform::Node* root = dialog_.Get()) root->Destroy();
  // Clearing the handle makes DialogOpen false at once, so a second tap returns early in OnRate or
  // OnNotNow.
  dialog_ = nullptr;
}

void RateManager::OnRate() {
  if (!DialogOpen()) return;
  CloseDialog();
  RateEvent();
  // Answered last, so the callback already sees the dialog closed and the rating stored.
  Answer(true);
}

void RateManager::OnNotNow() {
  if (!DialogOpen()) return;
  CloseDialog();
  // Not again before an interval of play (time trigger) or a later launch (launch trigger).
  platform::FrameworkStore& store = FrameworkPrefs::Of(GetApp());
  const float minutes = developmentBuild_ ? rate_.debugTriggerInMinutes : rate_.intervalMinutes;
  // The maximum never brings a prompt forward. If the launch trigger asked at 600 seconds while
  // showTime is 5400, 600 + 1200 = 1800 is ignored; with showTime 6600 and an answer at 5460, it
  // becomes 6660.
  showTime = std::max(showTime, gameTime + float(SessionSeconds()) + minutes * 60);
  store.SetFloat(SHOW_TIME_KEY, showTime);
  store.SetInt(NEXT_LAUNCH_KEY, numAppLaunch + 1);
  Answer(false);
}

void RateManager::Answer(bool result) {
  lastAnswer_ = result ? "rated" : "not rated";
  // Moved out and cleared before the call, so a callback that requests another prompt can store
  // its own without losing it here.
  RateCallback cb = std::move(rateCallback_);
  rateCallback_ = nullptr;
  if (cb) cb(result);
}

void RateManager::RateEvent() {
  rated = true;
  // This stored flag is what stops later prompts in MakeDecision, in this run and in later ones.
  FrameworkPrefs::Of(GetApp()).SetInt(RATED_KEY, 1);
  if (!url_.empty()) platform::OpenUrl(url_);
  MessageManager::Of(GetApp()).PostNotification(TRACK_RATE_MESSAGE, AliveToken());
}

void RateManager::StoreTimes() {
  platform::FrameworkStore& store = FrameworkPrefs::Of(GetApp());
  // gameTime itself is left unchanged, so repeated pauses do not count the session twice: with 600
  // stored at the start, pauses at 60 and 120 seconds write 660 and 720.
  store.SetFloat(GAME_TIME_KEY, gameTime + float(SessionSeconds()));
  store.SetFloat(SHOW_TIME_KEY, showTime);
  platform::App* app = &GetApp();
  // Captures the app and not this, since a flush handed to the dispatcher may run after the
  // manager is gone.
  auto flush = [app] { FrameworkPrefs::Of(*app).Save(); };
  if (Dispatcher::Instance()) {
    Dispatcher::InvokeAsync(flush);
  } else {
    flush();
  }
}

void RateManager::OnDestroy() {
  // A duplicate never added a listener or held the claim, so it has nothing to undo.
  if (!claimed_) return;
  GetApp().RemoveSignalListener(signalListener_);
  CloseDialog();
  GetApp().Instances().Release(this);
}

}  // namespace solitaire
