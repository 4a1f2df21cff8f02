#pragma once
// The rest of what the HUD and its windows read or ask of the table scene besides IHUDActions:
// the card-actions touch, hint availability, auto-complete, the replay's pause flag and speed, the
// banner permission, the best-time flag, the saved-game clearing and the view settings. Each hook
// may be left empty: an empty hook is skipped (a query then answers false).

#include <functional>

namespace solitaire {

// The move speeds of the solution replay (the view's SmoothMovementManager speeds).
enum class SolutionSpeed { Solution1x = 1, Solution2x = 2, Solution3x = 3 };

struct HudStageLink {
  std::function<void()> clickAnywhere;             // empty  ICardActions.OnClickAnywhere (the "touch")
  std::function<bool()> hasHint;                   // empty  StageManager.HasHint
  std::function<void()> autoCompleteGame;          // empty  StageManager.AutoCompleteGame
  std::function<void()> visibleButtonComplete;     // empty  StageManager.VisibleButtonComplete (timed re-check)
  std::function<void(bool)> setSolutionPaused;     // empty  commandUpdater.pause_ = value
  std::function<void(SolutionSpeed)> setMovingSpeed;  // empty  SmoothMovementManager.SetMovingSpeed
  std::function<bool()> puedoMostrarBanner;        // empty  StageManager.PuedoMostrarBanner
  std::function<bool()> isBestTime;                // empty  StageManager.isBestTime (result window)
  std::function<void(bool)> clearAllDataCard;      // empty  ContinueModeGame.ClearAllDataCard(value)
  std::function<void()> updateViewSettings;        // empty  the stage view's UpdateViewSettings
  std::function<void()> saveSettings;             // empty  PlayerPrefAPI.Set (the settings record saved)
  std::function<void(int, int, int)> creditDailyWin;  // empty  a won daily challenge (day, month, year) credited
  std::function<void()> drawFromStock;            // empty  the Space shortcut: tap the stock (draw or turn over)
  std::function<bool()> isVertical;                // empty  DeviceOrientationHandler.isVertical (empty: the screen's shape)
};

}  // namespace solitaire
