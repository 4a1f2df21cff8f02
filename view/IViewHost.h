#pragma once
// What the table view needs from the game around it, kept behind one seam so the view knows nothing
// of the controller's classes: the readiness flag of the saved-game loader, the saving commit, the
// resume sequence and the HUD's input blockers and buttons. Every hook may be left empty.

#include <functional>

namespace solitaire {

struct ViewHost {
  std::function<bool()> loadSuccess;          // empty = ready: the saved-game loader has finished
  std::function<bool()> takeResume;           // empty = never: a saved game waits to be laid out (asked once per Init)
  std::function<void()> startResume;          // empty: lays the saved game out (ContinueModeGame.LoadContinueMatch)
  std::function<void()> saveAfterCommit;      // empty: layout, click log and counters after a committed placement
  std::function<void(bool)> blockInput;       // empty: the HUD's full-screen blocker on (true) or off
  std::function<void(bool)> blockPartial;     // empty: the HUD's partial blocker during a drag
  std::function<void(bool)> actionButtons;    // empty: the HUD's action buttons usable (true) or greyed
  std::function<void()> dealStarted;          // empty: the deal's HUD refresh (mode label, auto-complete hidden)
};

}  // namespace solitaire
