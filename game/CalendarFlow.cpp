/*
 * Connects the calendar window to the table scene: BuildWindow attaches the component, and the
 * window then calls back through its flow pointer. Deal texts are held here after the first
 * successful load. Calls that need a scene object look it up each time and do nothing when it is
 * absent. CalendarClosed also depends on the state of the game and goes on to the menu after a
 * win.
 */
#include "game/CalendarFlow.h"

#include "calendar/CalendarScreen.h"
#include "calendar/CalendarWindow.h"
#include "game/ContinueModeGame.h"
#include "game/GameFlowDispatcher.h"
#include "game/GameStore.h"
#include "game/PlayerPrefAPI.h"
#include "game/StageManager.h"
#include "hud/HUDController.h"
#include "platform/app/App.h"
#include "settings/GameSettings.h"
#include "settings/SettingsResources.h"
#include "settings/TextAsset.h"

namespace solitaire {

platform::Node* CalendarFlow::BuildWindow(platform::Node& holder) {
  platform::Node* window = BuildCalendarWindow(holder);
  // BuildCalendarWindow must return a node that already carries a CalendarScreen, since the
  // screen's flow pointer is set here.
  window->GetComponent<CalendarScreen>()->flow = window->AddComponent<CalendarFlow>();
  return window;
}

platform::KeyValueStore& CalendarFlow::Store() { return GameStore::Of(GetApp()); }

// The view points into the asset that one_ or three_ keeps alive, so it must not outlive this
// component. A failed load leaves the member null: the caller gets an empty view and the next call
// tries again.
std::string_view CalendarFlow::DealList(bool oneCard) {
  const GameSettings& settings = GameSettings::Instance(GetApp());
  std::shared_ptr<const TextAsset>& held = oneCard ? one_ : three_;
  if (!held) held = oneCard ? settings.textAssetOneCard : settings.textAssetThreeCards;
  if (!held)
    held = GetApp().GetResources().Load<TextAsset>(oneCard ? SettingsResources::DEALS_ONE_CARD
                                                           : SettingsResources::DEALS_THREE_CARDS);
  return held ? std::string_view(held->text) : std::string_view();
}

void CalendarFlow::ShowTableControls() {
  if (StageManager* manager = StageManager::instance()) manager->Hud().VisibleLayout(true);
}

void CalendarFlow::ClearSavedGame() {
  if (ContinueModeGame* continueMode = ContinueModeGame::instance()) continueMode->ClearAllDataCard(true);
}

void CalendarFlow::ShowAds() {
  if (HUDController* hud = HUDController::instance(GetApp())) hud->ShowAds();
}

void CalendarFlow::StartChallenge() {
  if (GameFlowDispatcher* flow = GameFlowDispatcher::Instance()) flow->FromCalendarToGame();
}

void CalendarFlow::CalendarClosed() {
  StageManager* manager = StageManager::instance();
  if (!manager || !manager->GetSolitaire()) return;
  manager->Hud().VisibleLayout(true);
  // An unfinished game stays on the table with its challenge settings untouched.
  if (!manager->GetManagerLogic().isGameWin) return;
  // The table holds a finished game: the challenge is over, and the menu's Play deals the next one.
  GameSettings& settings = GameSettings::Instance(GetApp());
  settings.isCalendarGame = false;
  settings.calendarGameDay = settings.calendarGameMonth = settings.calendarGameYear = 0;
  settings.isGameStarted = false;
  manager->Hud().SetWinGame(false);
  if (GameFlowDispatcher* flow = GameFlowDispatcher::Instance()) flow->FromManagerToMenu();
}

void CalendarFlow::SaveSettings() { PlayerPrefAPI::Current().Set(); }

}  // namespace solitaire
