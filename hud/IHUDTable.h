#pragma once
// What the HUD reads or asks of the table besides its buttons' IHUDActions: the touch before a
// button's action, whether a hint exists, auto-complete and its timed re-check, the solution
// replay's pause and speed, whether a banner may be shown, clearing the saved game, the view
// settings before the bottom panel opens, the stock draw of the Space key and the orientation.
// The table's controller implements it; the HUD holds a pointer to it and never owns it.

namespace solitaire {

// The move speeds of the solution replay (the view's SmoothMovementManager speeds).
enum class SolutionSpeed { Solution1x = 1, Solution2x = 2, Solution3x = 3 };

class IHUDTable {
 public:
  virtual ~IHUDTable() = default;
  // A press on the HUD counts as a touch of the table (it starts the clock, ends the blinking).
  virtual void OnClickAnywhere() = 0;
  virtual bool HasHint() const = 0;
  virtual void AutoCompleteGame() = 0;
  // Re-checks after a moment whether the auto-complete button may stay (after an undo).
  virtual void VisibleButtonComplete() = 0;
  virtual void SetSolutionPaused(bool paused) = 0;
  virtual void SetSolutionSpeed(SolutionSpeed speed) = 0;
  // The screen is tall enough for a banner.
  virtual bool BannerAllowed() const = 0;
  // Forgets the saved interrupted game (`reset`: the deal record too).
  virtual void ClearAllDataCard(bool reset) = 0;
  virtual void UpdateViewSettings() = 0;
  // Draws from the stock exactly as a tap on it does (draw one or three, or turn the waste over).
  virtual void DrawFromStock() = 0;
  virtual bool IsVertical() const = 0;
};

}  // namespace solitaire
