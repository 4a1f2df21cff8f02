#pragma once
// The table scene's router between the game controller, the main menu, the calendar and the
// settings. At the end of the scene's first frame it opens the game (FromMenuToGame), so the app
// opens on a dealt table, or on the resumed one. The operations act on the GameSettings flags isMenu,
// isGameStarted, isCalendarGame and isCriticalChanges:
//   FromMenuToGame        isMenu off; close the open window; a game on the table goes on, else a new deal
//   FromMenuToSettings    isMenu on; the settings window
//   FromMenuToCalendar    close the open window; isMenu off; the calendar window
//   FromCalendarToGame    close the open window; isGameStarted off, isCalendarGame on; a new deal
//                         (the calendar has put the day's deal into the deal record)
//   FromSettingsToGame    a new deal only after a critical change (which it clears)
//   FromManagerToMenu     isMenu on (the menu panel shows)
//   FromManagerToSettings isMenu off; the settings window
//   FromManagerToCalendar the calendar window
//   NewGame, FromManagerToNewGame          a new deal
//   RestartGame, FromManagerToRestartGame  the same deal again
//   ContinueGame, PauseGame                nothing

#include "platform/scene/Component.h"
#include "screens/IMainMenuFlow.h"

namespace solitaire {

class PopUpManager;
class StageManager;

class GameFlowDispatcher : public platform::Component, public IMainMenuFlow {
 public:
  // The scene's dispatcher, or null.
  static GameFlowDispatcher* Instance();

  void FromMenuToGame() override;
  void FromMenuToSettings() override;
  void FromMenuToCalendar() override;
  // The main menu's testing reset: the stored progress is forgotten (GameProgress.Clear()).
  void ClearProgress() override;
  void FromCalendarToGame();
  void FromSettingsToGame();
  void FromManagerToMenu();
  void FromManagerToSettings();
  void FromManagerToCalendar();
  void NewGame();
  void FromManagerToNewGame() { NewGame(); }
  void RestartGame();
  void FromManagerToRestartGame() { RestartGame(); }
  void ContinueGame() {}
  void PauseGame() {}

  StageManager* stageManager = nullptr;  // the scene's controller

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Routine OpenGame();
  PopUpManager* PopUps() const;
  bool dealt = false;  // the table holds a game of this scene
};

}  // namespace solitaire
