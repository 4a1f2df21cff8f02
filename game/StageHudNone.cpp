// The table's calls on the HUD in a build without it: the counters go nowhere and there is no dance,
// so the end of a game still runs through. The pop-up layer and its windows are there all the same.
#include "game/StageHud.h"

#include "game/StageManager.h"
#include "screens/PopUpLayer.h"

namespace solitaire {

bool StageHud::Available() { return false; }
void StageHud::Build(platform::Node& canvas, StageManager& manager) { BuildPopUpLayer(canvas, manager); }
void StageHud::SetScore(int) {}
void StageHud::SetTime(int) {}
void StageHud::SetMove(int) {}
void StageHud::ResetStatusBars() {}
void StageHud::SetBarsVisibility(const GameSettings&) {}
void StageHud::UpdateGameMode() {}
void StageHud::SetWinnability(const std::string&) {}
void StageHud::VisibleButtonsAction(bool) {}
void StageHud::SetTrigger(bool, std::function<void()>) {}
void StageHud::HideTriggers() {}
void StageHud::HidePartialTrigger() {}
void StageHud::VisibleLayout(bool) {}
void StageHud::SetSolutionLayout(bool) {}
void StageHud::VisibleButtonComplete(bool) {}
void StageHud::SetWinGame(bool) {}
bool StageHud::ToggleBottomPanel() { return false; }
void StageHud::ShowDance(const std::array<platform::Rect, 4>&, std::function<void()> finished) {
  if (finished) finished();
}
void StageHud::StopDance() {}
bool StageHud::DancePlaying() const { return false; }

}  // namespace solitaire
