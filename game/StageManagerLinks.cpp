// [SECTION] what the HUD (IHUDTable), the windows (IPopUpActions) and the table view (IViewHost)
// ask of the game.
#include "game/DeviceOrientationHandler.h"
#include "game/PlayerPrefAPI.h"
#include "game/StageManager.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "screens/PopUpManager.h"
#include "view/CardItemsDeck.h"
#include "view/SmoothMovementManager.h"
#include "view/SolitaireStageViewHelperClass.h"

namespace solitaire {

PopUpManager* StageManager::PopUps() const { return PopUpManager::Instance(GetApp()); }

// The view asks before this controller has started (its deal begins in the same frame).
ContinueModeGame* StageManager::Continue() const {
  return continueMode_ ? continueMode_ : GetApp().Instances().Find<ContinueModeGame>();
}

bool StageManager::IsVertical() const { return DeviceOrientationHandler::IsVertical(); }

// ---- IHUDTable ----

void StageManager::SetSolutionPaused(bool paused) { commandUpdater->pause = paused; }

void StageManager::SetSolutionSpeed(SolutionSpeed speed) {
  SmoothMovementManager* speeds = SmoothMovementManager::instance();
  if (!speeds) return;
  speeds->SetMovingSpeed(speed == SolutionSpeed::Solution3x   ? SmoothMovementManager::Speed::Solution3x
                         : speed == SolutionSpeed::Solution2x ? SmoothMovementManager::Speed::Solution2x
                                                              : SmoothMovementManager::Speed::Solution1x);
}

void StageManager::ClearAllDataCard(bool reset) {
  if (ContinueModeGame* c = Continue()) c->ClearAllDataCard(reset);
}

void StageManager::UpdateViewSettings() {
  if (SolitaireStageViewHelperClass* view = View()) view->UpdateViewSettings();
  hud.SetBarsVisibility(Settings());
}

// The stock's own tap: the same draw (one or three), recycle and scoring-mode limits as a finger on it.
void StageManager::DrawFromStock() {
  SolitaireStageViewHelperClass* view = View();
  if (view && view->deckContainer) view->deckContainer->Tap();
}

// ---- IPopUpActions ----

void StageManager::SaveSettings() { PlayerPrefAPI::Current().Set(); }

// The daily result window shows a win that RecordWin credited already (in the write that recorded
// the win), so a kill before this window never loses it; nothing is written here.
void StageManager::CreditDailyWin(int /*day*/, int /*month*/, int /*year*/) {}

// ---- IViewHost ----

bool StageManager::LoadSuccess() const {
  ContinueModeGame* c = Continue();
  return c && c->LoadSuccess();
}

bool StageManager::TakeResume() {
  ContinueModeGame* c = Continue();
  return c && c->TakeResume();
}

void StageManager::StartResume() {
  hud.VisibleButtonComplete(false);
  hud.UpdateGameMode();  // a resumed daily challenge says so
  if (ContinueModeGame* c = Continue()) c->LoadContinueMatch();
}

void StageManager::BlockInput(bool on) {
  if (on) {
    // A tap on the blocked table during a deal lands every card at once.
    hud.SetTrigger(true, [] {
      if (auto* view = SolitaireStageViewHelperClass::instance()) view->LandDealNow();
    });
  } else {
    hud.HideTriggers();
  }
}

void StageManager::BlockPartial(bool on) {
  if (on) {
    hud.SetTrigger(false, nullptr);
  } else {
    hud.HidePartialTrigger();
  }
}

void StageManager::DealStarted() {
  hud.VisibleButtonComplete(false);
  hud.UpdateGameMode();
}

}  // namespace solitaire
