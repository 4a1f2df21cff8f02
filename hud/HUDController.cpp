/*
 * Passes the game's state on to the counters, labels, panels and input blockers of both
 * orientations, and runs the advertising of a new game. Awake claims the single instance,
 * SetActions and SetParts connect the table and the widgets, and Update polls the keys and the
 * options buttons each frame. The advertising may stop the game's clock; a numbered pause then
 * ties together the ad's result, the app's return to the front and a watchdog, so that the first
 * of them restarts the clock and later ones do nothing.
 */
#include "hud/HUDController.h"

#include "hud/HideBottomPanelAnim.h"
#include "hud/IHUDActions.h"
#include "hud/StatusBar.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/Node.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/AdvertisementManager.h"
#include "settings/GameSettings.h"
#include "widgets/ButtonModel.h"
#include "widgets/PopUpKind.h"
#include "widgets/PopUpWindow.h"

namespace solitaire {

// ---- access and wiring ----

HUDController* HUDController::instance() {
  platform::App* app = platform::App::Current();
  return app ? instance(*app) : nullptr;
}

HUDController* HUDController::instance(platform::App& app) { return app.Instances().Find<HUDController>(); }

void HUDController::Awake() {
  if (!GetApp().Instances().Claim(this)) {
    Destroy();  // a second HUD in the scene removes itself
    return;
  }
  GetApp().Instances().ClaimAs<IButtonInterstitial>(this);
  signalListener_ = GetApp().AddSignalListener([this](platform::AppSignal signal) {
    // Passes the current number, so coming back to the front ends whichever ad pause is on.
    if (signal == platform::AppSignal::Resume) EndAdPause(adPause_);
  });
  // Set here, so a requester given before Awake would be overwritten.
  requestInterstitial_ = [] { AdvertisementManager::ShowInterstitial(0, nullptr, InterstitialKind::Any); };
}

void HUDController::Start() {}

void HUDController::RefreshWindowControls() {
  // Looked up again each frame, so the options buttons follow the settings window whenever it is
  // added or removed.
  IWindowStack* popUps = GetApp().Instances().Find<IWindowStack>();
  const bool settings = popUps && popUps->HasWindow(PopUpKind::Settings);
  for (auto& b : optionsButtons_)
    if (auto* n = b.Get(); n && n->ActiveSelf() != settings) n->SetActive(settings);
}

void HUDController::Update() {
  RefreshWindowControls();
  // The desktop shortcuts act like their buttons (OnShortcut refuses them when the button could
  // not be pressed now).
  const platform::Input& input = GetApp().GetInput();
  // Acts on the key's release, so holding a key down does not repeat the action.
  if (input.GetKeyUp(platform::Key::Undo)) OnShortcut(HudShortcut::Undo);
  if (input.GetKeyUp(platform::Key::Hint)) OnShortcut(HudShortcut::Hint);
  if (input.GetKeyUp(platform::Key::NewGame)) OnShortcut(HudShortcut::NewGameMenu);
  if (input.GetKeyUp(platform::Key::Draw)) OnShortcut(HudShortcut::DrawFromStock);
}

void HUDController::OnDestroy() {
  // The id is still -1 in a second HUD that left Awake early, and then there is no listener to
  // remove.
  if (signalListener_ >= 0) GetApp().RemoveSignalListener(signalListener_);
  GetApp().Instances().Release(this);
  GetApp().Instances().ReleaseAs<IButtonInterstitial>(this);
}

void HUDController::SetActions(IHUDActions& actions, IHUDTable& table) {
  managerHUD_ = &actions;
  table_ = &table;
}

// Nodes are kept as weak handles, but labels, buttons, status bars, panels and the menu as plain
// pointers, so those must stay alive as long as the HUD uses them.
void HUDController::SetParts(const Parts& parts) {
  portraitLayout_ = parts.portraitLayout;
  landSpaceLayout_ = parts.landSpaceLayout;
  topPanelPortrait_ = parts.topPanelPortrait;
  triggerLess_ = parts.triggerLess;
  triggerFull_ = parts.triggerFull;
  noHintsDetected_.assign(parts.noHintsDetected.begin(), parts.noHintsDetected.end());
  playModes_ = parts.playModes;
  winnability_ = parts.winnability;
  // A text set before the labels were known is put on them here; SetWinnability would skip it as
  // unchanged.
  for (platform::Text* label : winnability_) label->SetText(winnabilityText_);
  buttonAutoComplete_.assign(parts.buttonAutoComplete.begin(), parts.buttonAutoComplete.end());
  buttonsAction_ = parts.buttonsAction;
  optionsButtons_.assign(parts.optionsButtons.begin(), parts.optionsButtons.end());
  statusBars_ = parts.statusBars;
  bottomPanel_ = parts.bottomPanel;
  bottomPanelLandscape_ = parts.bottomPanelLandscape;
  popUpWindow_ = parts.popUpWindow;
}

// ---- counters ----

void HUDController::UpdateGameMode() {
  const GameSettings& s = GameSettings::Instance(GetApp());
  // The calendar game is tested first, so a daily game shows "DAILY" even when randomDeal is set
  // too.
  const char* mode = s.isCalendarGame ? "DAILY" : s.randomDeal ? "RANDOM" : "WINNING";
  for (platform::Text* label : playModes_) label->SetText(mode);
}

void HUDController::SetWinnability(const std::string& text) {
  if (text == winnabilityText_) return;
  winnabilityText_ = text;
  for (platform::Text* label : winnability_) label->SetText(text);
}

void HUDController::SetBarsVisibility(bool isMoveTime, bool isMoveTime2, bool isScore) {
  for (StatusBar* bar : statusBars_) bar->SetVisibility(isMoveTime, isMoveTime2, isScore);
}

void HUDController::ResetStatusBars() {
  for (StatusBar* bar : statusBars_) bar->reset();
}

void HUDController::SetMove(int moves) {
  for (StatusBar* bar : statusBars_) bar->SetMove(moves);
}

void HUDController::SetTime(int seconds) {
  for (StatusBar* bar : statusBars_) bar->SetTime(seconds);
}

void HUDController::SetScore(int score) {
  for (StatusBar* bar : statusBars_) bar->SetScore(score);
}

// ---- buttons and layouts ----

void HUDController::VisibleButtonsAction(bool visible) {
  for (platform::Button* b : buttonsAction_) b->SetInteractable(visible);
}

void HUDController::setTrigger(bool isFull, std::function<void()> action) {
  // Both blockers share this one action, so a later call replaces it even while the other blocker
  // is still shown.
  actionForTrigger_ = std::move(action);
  // The blockers lie beneath the windows of the pop-up layer: a dialog over a blocked table
  // still takes its taps.
  if (auto* n = (isFull ? triggerFull_ : triggerLess_).Get()) n->SetActive(true);
}

void HUDController::triggerClick() {
  // A copy: the action usually hides the blocker and may set a new one.
  auto action = actionForTrigger_;
  if (action) action();
}

// The stored action stays; it is only replaced by the next setTrigger.
void HUDController::HideTriggers() {
  if (auto* n = triggerLess_.Get()) n->SetActive(false);
  if (auto* n = triggerFull_.Get()) n->SetActive(false);
}

platform::Node* HUDController::TriggerLess() const { return triggerLess_.Get(); }
platform::Node* HUDController::TriggerFull() const { return triggerFull_.Get(); }

bool HUDController::TriggerShown() const {
  return (triggerLess_ && triggerLess_->ActiveSelf()) || (triggerFull_ && triggerFull_->ActiveSelf());
}

bool HUDController::IsVertical() const {
  // Before it is wired (while the scene is built) the screen's shape.
  return table_ ? table_->IsVertical() : GetApp().GetScreen().IsPortrait();
}

// Both layouts are switched on every call, so after a turn of the screen another call swaps them:
// visible in portrait means the portrait one on and the landscape one off.
void HUDController::VisibleLayout(bool visible) {
  winGame_ = !visible;
  const bool vertical = IsVertical();
  if (auto* n = portraitLayout_.Get()) n->SetActive(visible && vertical);
  if (auto* n = landSpaceLayout_.Get()) n->SetActive(visible && !vertical);
}

platform::Node* HUDController::ActiveLayout() const {
  if (portraitLayout_ && portraitLayout_->ActiveSelf()) return portraitLayout_.Get();
  if (landSpaceLayout_ && landSpaceLayout_->ActiveSelf()) return landSpaceLayout_.Get();
  return nullptr;
}

void HUDController::ToggleBottomPanel() {
  HideMenu();
  playClicked_ = false;
  // One flag drives both orientations' panels, so a turned screen finds its panel in the same
  // state.
  isBottomPanelShown_ = !isBottomPanelShown_;
  if (bottomPanel_) bottomPanel_->ShowPanel(isBottomPanelShown_);
  if (bottomPanelLandscape_) bottomPanelLandscape_->ShowPanel(isBottomPanelShown_);
}

void HUDController::SetSolutionLayout(bool isSet) {
  solutionLayout_ = isSet;
  if (auto* n = topPanelPortrait_.Get()) n->SetActive(!isSet);
  if (bottomPanel_) bottomPanel_->ShowSolutionControlls(isSet);
  if (bottomPanelLandscape_) bottomPanelLandscape_->ShowSolutionControlls(isSet);
}

void HUDController::VisibleButtonComplete(bool visible) {
  const bool show = visible && GameSettings::Instance(GetApp()).isAutoCompleteSet;
  for (auto& b : buttonAutoComplete_)
    if (auto* n = b.Get()) n->SetActive(show);
}

bool HUDController::NoHintsShown() const {
  for (auto& n : noHintsDetected_)
    if (n && n->ActiveSelf()) return true;
  return false;
}

// ---- advertising ----

void HUDController::RequestInterstitial() {
  if (requestInterstitial_) requestInterstitial_();
}

void HUDController::ShowAds() {
  // A handler takes over completely: no banner, no pause, and the counter is left alone.
  if (showAdsHandler_) {
    showAdsHandler_();
    return;
  }
  DefaultShowAds();
}

int HUDController::PauseForAd() {
  adPaused_ = true;
  GetApp().GetTime().SetTimeScale(0);
  // Each pause gets a new number. If the watchdog of pause 1 wakes during pause 2, the numbers
  // differ and pause 2 goes on.
  const int pause = ++adPause_;
  StartRoutine(AdWatchdog(pause));
  return pause;
}

void HUDController::EndAdPause(int pause) {
  // Makes the call harmless when repeated or late, which matters because several endings may
  // report the same ad.
  if (!adPaused_ || pause != adPause_) return;
  adPaused_ = false;
  GetApp().GetTime().SetTimeScale(1);
}

platform::Routine HUDController::AdWatchdog(int pause) {
  // Waits in real seconds, because the game's time scale is 0 during the pause.
  co_await platform::WaitRealSeconds(AD_WATCHDOG_SECONDS);
  // Checked before EndAdPause clears the flag, so the warning is logged only when this pause is
  // still on.
  if (adPaused_ && pause == adPause_)
    platform::Log::Warning("HUD: the new-game ad gave no result in " + std::to_string(int(AD_WATCHDOG_SECONDS)) +
                           " s; the game goes on");
  EndAdPause(pause);
}

void HUDController::DefaultShowAds() {
  ++countAdsNewGame_;  // at least 1 now: the rest always runs
  platform::App& app = GetApp();
  const std::string model = app.HasDevice() ? app.GetDevice().Model() : std::string();
  const std::string maker = app.HasDevice() ? app.GetDevice().Maker() : std::string();
  // Reads table_ directly, so SetActions must have run by now. rfind at position 0 tests how the
  // name begins; without a device the model is empty and does not match.
  if (IsVertical() && table_->BannerAllowed() && model.rfind("iPad", 0) != 0) AdvertisementManager::ShowBanner();
  std::string lowerMaker;
  // The cast comes first because tolower is undefined for negative char values other than EOF.
  for (char c : maker) lowerMaker += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lowerMaker == "amazon") {
    // The game waits while the ad shows: paused here, back on the ad's ending result ("Shown" is not
    // one), on a refusal, when the app comes back to the front, or after the watchdog's time.
    auto token = AliveToken();
    // Paused before the ad is asked for, so a result that arrives during the request already finds
    // its pause and can end it.
    const int pause = PauseForAd();
    // The weak token guards `this`: a result that comes after the HUD is gone finds it expired and
    // touches nothing.
    auto restore = [this, pause, weak = std::weak_ptr<const void>(token)](AdResult r) {
      if (r != AdResult::Shown && !weak.expired()) EndAdPause(pause);
    };
    bool asked = false;
    // A rewarded video is preferred and an interstitial is the second choice; with neither ready,
    // asked stays false.
    if (AdvertisementManager::IsRewardedVideoReady()) {
      asked =
          AdvertisementManager::ShowRewardedVideo([restore](AdResult r, const std::string&, double) { restore(r); });
    } else if (AdvertisementManager::IsInterstitialReady()) {
      asked = AdvertisementManager::ShowInterstitial(0, restore, InterstitialKind::Any);
    }
    // Nothing will report back after a refusal, so the pause ends here; if the callback has
    // already ended it, this does nothing.
    if (!asked) EndAdPause(pause);
  }
  countAdsNewGame_ = 0;
}

}  // namespace solitaire
