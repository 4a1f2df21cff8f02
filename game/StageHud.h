#pragma once
// What the table's controller asks of the HUD, in one place. Each call goes to the scene's
// HUDController when the scene has one and does nothing when it has not (a build without the HUD),
// so the table plays the same either way. It also shows the counters (ICounterDisplay) on the HUD's
// status bars. The windows are the pop-up manager's, reached directly.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "hud/ICounterDisplay.h"
#include "platform/core/Geometry.h"

namespace platform {
class Node;
}

namespace solitaire {

class StageManager;
struct GameSettings;

class StageHud : public ICounterDisplay {
 public:
  // Whether this build has the HUD and the pop-up windows.
  static bool Available();
  // Adds the HUD (with the dance area beneath it) and the pop-up layer to the table's canvas, wired
  // to the controller; a build without the HUD adds the pop-up layer alone.
  static void Build(platform::Node& canvas, StageManager& manager);

  void SetScore(int score) override;
  void SetTime(int seconds) override;
  void SetMove(int moves) override;

  void ResetStatusBars();
  // The counters shown as the settings say: moves and time by isMoveTimeSet, the score by isScoreSet.
  void SetBarsVisibility(const GameSettings& settings);
  void UpdateGameMode();
  void SetWinnability(const std::string& text);
  void VisibleButtonsAction(bool visible);
  // The full-screen (isFull) or partial input blocker, a tap on it running `action`.
  void SetTrigger(bool isFull, std::function<void()> action);
  void HideTriggers();
  void HidePartialTrigger();
  void VisibleLayout(bool visible);
  void SetSolutionLayout(bool isSet);
  void VisibleButtonComplete(bool visible);
  void SetWinGame(bool value);
  // The HUD's bottom panel slides; false without a HUD.
  bool ToggleBottomPanel();

  // The win celebration over the four foundations (screen rectangles of the diamonds, hearts, clubs
  // and spades piles): the full-screen blocker goes on and the next dance figure starts. A tap on the
  // blocker or the dance's own end runs the finishing action, once: both blockers off, the dance
  // flown out, then `finished`. An invalid figure starts no dance; the tap then finishes it. Without
  // the HUD (no blocker to tap) `finished` runs at once.
  void ShowDance(const std::array<platform::Rect, 4>& foundations, std::function<void()> finished);
  // Ends a celebration at once, leaving nothing of it on the screen; its finishing action never runs.
  void StopDance();
  bool DancePlaying() const;

 private:
  std::shared_ptr<bool>
      danceFinished_;  // null  set once the running celebration's finishing action ran or was cancelled
};

}  // namespace solitaire
