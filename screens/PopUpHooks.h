#pragma once
// What the windows read or ask of the rest of the game: the controller's best-time flag, saving the
// settings record, clearing the saved interrupted game, crediting a won daily challenge and the
// orientation. Empty hooks are skipped (queries answer false; the orientation is then the screen's).

#include <functional>

namespace solitaire {

struct PopUpHooks {
  std::function<bool()> isBestTime;                   // empty  StageManager.isBestTime
  std::function<void()> saveSettings;                 // empty  PlayerPrefAPI.Set
  std::function<void(bool)> clearAllDataCard;         // empty  ContinueModeGame.ClearAllDataCard
  std::function<void(int, int, int)> creditDailyWin;  // empty  day, month, year of a won challenge
  std::function<bool()> isVertical;                   // empty  DeviceOrientationHandler.isVertical
};

}  // namespace solitaire
