#pragma once
// What the table view needs from the game around it, kept behind one seam so the view knows nothing
// of the controller's classes: the readiness flag of the saved-game loader, the resume sequence, the
// saving commit, the HUD's input blockers and buttons, the deal's HUD refresh and the orientation.
// The table's controller implements it; the view holds a pointer to it and never owns it.

namespace solitaire {

class IViewHost {
 public:
  virtual ~IViewHost() = default;
  // The saved-game loader has finished: the game takes engine changes and saves.
  virtual bool LoadSuccess() const = 0;
  // A saved game waits to be laid out (asked once per Init; answering true consumes it).
  virtual bool TakeResume() = 0;
  // Lays the saved game out (ContinueModeGame.LoadContinueMatch).
  virtual void StartResume() = 0;
  // Layout, click log and counters after a committed placement.
  virtual void SaveAfterCommit() = 0;
  // The HUD's full-screen blocker on (true) or off.
  virtual void BlockInput(bool on) = 0;
  // The HUD's partial blocker (during a drag) on or off.
  virtual void BlockPartial(bool on) = 0;
  // The HUD's action buttons usable (true) or greyed out.
  virtual void ActionButtons(bool on) = 0;
  // A deal starts: the HUD's mode label is refreshed and the auto-complete button hidden.
  virtual void DealStarted() = 0;
  virtual bool IsVertical() const = 0;
};

}  // namespace solitaire
