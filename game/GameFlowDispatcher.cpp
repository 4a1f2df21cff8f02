#include "game/GameFlowDispatcher.h"

#include "game/ContinueModeGame.h"
#include "game/StageManager.h"
#include "settings/GameSettings.h"
#include "platform/app/App.h"

namespace solitaire {

GameFlowDispatcher* GameFlowDispatcher::Instance() {
  platform::App* app = platform::App::Current();
  return app ? app->Instances().Find<GameFlowDispatcher>() : nullptr;
}

void GameFlowDispatcher::Awake() {
  if (!GetApp().Instances().Claim(this)) Destroy();
}

void GameFlowDispatcher::OnDestroy() { GetApp().Instances().Release(this); }

void GameFlowDispatcher::Start() { StartRoutine(OpenGame()); }

platform::Routine GameFlowDispatcher::OpenGame() {
  co_await platform::EndOfFrame();
  FromMenuToGame();
}

void GameFlowDispatcher::FromMenuToGame() {
  GameSettings& settings = GameSettings::Instance(GetApp());
  settings.isMenu = false;
  if (!stageManager) return;
  stageManager->Hud().Close();
  // A resumed game that has not been touched yet is continued, not laid out a second time.
  ContinueModeGame* continueMode = ContinueModeGame::instance();
  bool resumedOnTable = dealt && continueMode && continueMode->HasDataInMatch();
  if (!settings.isGameStarted && !resumedOnTable) NewGame();
}

void GameFlowDispatcher::FromMenuToSettings() {
  GameSettings::Instance(GetApp()).isMenu = true;
  if (stageManager) stageManager->Hud().ShowSettings();
}

void GameFlowDispatcher::FromMenuToCalendar() {
  if (stageManager) stageManager->Hud().Close();
  GameSettings::Instance(GetApp()).isMenu = false;
  if (stageManager) stageManager->Hud().ShowCalendar();
}

void GameFlowDispatcher::FromCalendarToGame() {
  if (stageManager) stageManager->Hud().Close();
  GameSettings& settings = GameSettings::Instance(GetApp());
  settings.isGameStarted = false;
  settings.isCalendarGame = true;
  NewGame();
}

void GameFlowDispatcher::FromManagerToMenu() { GameSettings::Instance(GetApp()).isMenu = true; }

void GameFlowDispatcher::FromManagerToSettings() {
  GameSettings::Instance(GetApp()).isMenu = false;
  if (stageManager) stageManager->Hud().ShowSettings();
}

void GameFlowDispatcher::FromManagerToCalendar() {
  if (stageManager) stageManager->Hud().ShowCalendar();
}

void GameFlowDispatcher::FromSettingsToGame() {
  GameSettings& settings = GameSettings::Instance(GetApp());
  if (!settings.isCriticalChanges) return;
  settings.isCriticalChanges = false;
  NewGame();
}

void GameFlowDispatcher::NewGame() {
  dealt = true;
  if (stageManager) stageManager->OnNewGame();
}

void GameFlowDispatcher::RestartGame() {
  if (stageManager) stageManager->OnRestartGame();
}

}  // namespace solitaire
