#pragma once
// What the table's controller asks of the HUD and of the pop-up windows, in one place. Each call
// goes to the scene's HUDController / PopUpManager when the scene has them and does nothing when it
// has not (bare tests, or a build without the HUD), so the table plays the same either way. It also
// shows the counters (ICounterDisplay) on the HUD's status bars.

#include <functional>
#include <string>
#include <vector>

#include "hud/ICounterDisplay.h"
#include "screens/ResultButtonData.h"
#include "screens/ResultTextLineData.h"

namespace platform {
class Node;
}

namespace solitaire {

class StageManager;

class StageHud : public ICounterDisplay {
 public:
  // Whether this build has the HUD and the pop-up windows.
  static bool Available();
  // Adds the HUD and the pop-up layer to the table's canvas, wired to the controller (nothing in a
  // build without them).
  static void Build(platform::Node& canvas, StageManager& manager);

  void SetScore(int score) override;
  void SetTime(int seconds) override;
  void SetMove(int moves) override;

  void ResetStatusBars();
  void UpdateGameMode();
  void VisibleButtonsAction(bool visible);
  // The full-screen (isFull) or partial input blocker, a tap on it running `action`.
  void SetTrigger(bool isFull, std::function<void()> action);
  void HideTriggers();
  void HidePartialTrigger();
  void VisibleLayout(bool visible);
  void SetSolutionLayout(bool isSet);
  void VisibleButtonComplete(bool visible);
  void SetWinGame(bool value);

  void ShowWin(std::function<void()> func);
  void ShowResult(std::string title, std::vector<ResultTextLineData> lines, bool isAwarded,
                  std::vector<ResultButtonData> buttons);
  void ShowScroll(std::string title, std::vector<ResultTextLineData> lines, bool isAwarded,
                  std::vector<ResultButtonData> buttons);
  void ShowDialog(std::string head, std::string info, std::vector<ResultButtonData> buttons);
  void Close();
  void ShowStats();
  void ShowSettings();
  void ShowCalendar();
  // Names of the open windows, bottom to top (empty without the pop-up windows).
  std::vector<std::string> OpenWindows() const;
};

}  // namespace solitaire
