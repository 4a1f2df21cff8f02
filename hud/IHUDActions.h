#pragma once
// What the HUD's buttons ask of the game controller. StageManager implements it; the HUD holds a
// pointer to it (taken when the HUD is built) and never owns it.

namespace solitaire {

class IHUDActions {
 public:
  virtual ~IHUDActions() = default;
  virtual void OnBackToMenuPressed() = 0;      // leave the table (or back to the calendar in a daily game)
  virtual void OnShowManualPressed() = 0;      // the rules button
  virtual void OnOptionsPressed() = 0;         // open the settings
  virtual void OnSolutionPressed() = 0;        // start the solution replay
  virtual void OnNewGamePressed() = 0;         // deal a fresh game (settings already chosen by the HUD)
  virtual void OnRestartPressed() = 0;         // replay this deal from its start
  virtual void OnDailyChallengePressed() = 0;  // back to the calendar
  virtual void OnStatisticPressed() = 0;       // open the statistics
  virtual void OnHintsPressed() = 0;           // show a hint (the HUD checks HasHint first)
  virtual void OnUndoPressed() = 0;            // undo the last move
  virtual void OnNoUsefulHintsPressed() = 0;   // give up: the game ends as not won
  virtual void OnExitSolution() = 0;           // the replay's exit control: pause and ask
};

}  // namespace solitaire
