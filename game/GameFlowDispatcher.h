#pragma once
// The table scene's router between the game, the menu, the calendar and the settings (what the
// table's start needs of it for now): at the end of the scene's first frame it opens the game, so the
// app opens on a dealt table, or on the resumed one.

#include "platform/scene/Component.h"

namespace solitaire {

class StageManager;

class GameFlowDispatcher : public platform::Component {
 public:
  // The scene's dispatcher, or null.
  static GameFlowDispatcher* Instance();

  // The menu is left for the game: a game already dealt on the table (started, or resumed and not
  // yet touched) goes on; otherwise a new one is dealt.
  void FromMenuToGame();
  void FromManagerToMenu();
  void FromManagerToSettings();
  void FromManagerToCalendar();
  void FromSettingsToGame();
  void NewGame();
  void RestartGame();

  StageManager* stageManager = nullptr;  // the scene's controller

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Routine OpenGame();
  bool dealt = false;  // the table holds a game of this scene
};

}  // namespace solitaire
