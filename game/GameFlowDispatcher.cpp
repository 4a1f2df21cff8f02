/*
 * Routes the player between table, menu, calendar and settings by setting the shared GameSettings
 * flags, opening or closing pop-ups and asking the stage manager for a deal. Start waits for the
 * end of the first frame and then takes the same path as a return from the menu. New deals go
 * through NewGame, which also notes that this scene has dealt.
 */
#include "game/GameFlowDispatcher.h"

#include "game/ContinueModeGame.h"
#include "game/GameProgress.h"
#include "game/GameStore.h"
#include "game/StageManager.h"
#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "screens/PopUpManager.h"
#include "settings/GameSettings.h"

namespace solitaire {

GameFlowDispatcher* GameFlowDispatcher::Instance() {
  platform::App* app = platform::App::Current();
  return app ? app->Instances().Find<GameFlowDispatcher>() : nullptr;
}

void GameFlowDispatcher::Awake() {
  // Only one dispatcher can hold the slot; a second one destroys itself.
  if (!GetApp().Instances().Claim(this)) Destroy();
}

void GameFlowDispatcher::OnDestroy() { GetApp().Instances().Release(this); }

void GameFlowDispatcher::Start() { StartRoutine(OpenGame()); }

PopUpManager* GameFlowDispatcher::PopUps() const { return PopUpManager::Instance(GetApp()); }

void GameFlowDispatcher::ClearProgress() {
  platform::App& app = GetApp();
  // GameProgress needs a device for its data folder and identifier, so without one the reset does
  // nothing.
  if (!app.HasDevice()) return;
  GameProgress(GameStore::Of(app), GameSettings::Instance(app), app.GetDevice()).Clear();
}

platform::Routine GameFlowDispatcher::OpenGame() {
  co_await platform::EndOfFrame();
  FromMenuToGame();
}

void GameFlowDispatcher::FromMenuToGame() {
  GameSettings& settings = GameSettings::Instance(GetApp());
  settings.isMenu = false;
  // isMenu is already off by now, but without a stage manager no window is closed and nothing is
  // dealt.
  if (!stageManager) return;
  if (PopUpManager* popUps = PopUps()) popUps->Close();
  // A resumed game that has not been touched yet is continued, not laid out a second time.
  ContinueModeGame* continueMode = ContinueModeGame::instance();
  // dealt is false when the scene first opens, so saved data alone does not prevent the NewGame
  // call there. Later, a resumed game without a first move has isGameStarted false, and this test
  // is what keeps its table.
  bool resumedOnTable = dealt && continueMode && continueMode->HasDataInMatch();
  if (!settings.isGameStarted && !resumedOnTable) NewGame();
}

void GameFlowDispatcher::FromMenuToSettings() {
  GameSettings::Instance(GetApp()).isMenu = true;
  if (PopUpManager* popUps = PopUps()) popUps->ShowSettings();
}

void GameFlowDispatcher::FromMenuToCalendar() {
  if (PopUpManager* popUps = PopUps()) popUps->Close();
  GameSettings::Instance(GetApp()).isMenu = false;
  if (PopUpManager* popUps = PopUps()) popUps->ShowCalendar();
}

void GameFlowDispatcher::FromCalendarToGame() {
  if (PopUpManager* popUps = PopUps()) popUps->Close();
  GameSettings& settings = GameSettings::Instance(GetApp());
  // Both flags are set before NewGame hands over to the stage manager.
  settings.isGameStarted = false;
  settings.isCalendarGame = true;
  NewGame();
}

void GameFlowDispatcher::FromManagerToMenu() { GameSettings::Instance(GetApp()).isMenu = true; }

void GameFlowDispatcher::FromManagerToSettings() {
  GameSettings::Instance(GetApp()).isMenu = false;
  if (PopUpManager* popUps = PopUps()) popUps->ShowSettings();
}

void GameFlowDispatcher::FromManagerToCalendar() {
  if (PopUpManager* popUps = PopUps()) popUps->ShowCalendar();
}

void GameFlowDispatcher::FromSettingsToGame() {
  GameSettings& settings = GameSettings::Instance(GetApp());
  if (!settings.isCriticalChanges) return;
  // Cleared before the deal, so leaving the settings again without another critical change does
  // not deal a second time.
  settings.isCriticalChanges = false;
  NewGame();
}

void GameFlowDispatcher::NewGame() {
  // From here on FromMenuToGame may keep a resumed table. RestartGame leaves this flag as it is.
  dealt = true;
  if (stageManager) stageManager->OnNewGame();
}

void GameFlowDispatcher::RestartGame() {
  if (stageManager) stageManager->OnRestartGame();
}

}  // namespace solitaire
