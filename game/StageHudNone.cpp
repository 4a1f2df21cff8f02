// The table's calls on the HUD and pop-up windows in a build without them: the counters and windows
// go nowhere; a win window "closes" at once and there is no dance, so the end of a game still runs
// through.
#include "game/StageHud.h"

namespace solitaire {

bool StageHud::Available() { return false; }
void StageHud::Build(platform::Node&, StageManager&) {}
void StageHud::SetScore(int) {}
void StageHud::SetTime(int) {}
void StageHud::SetMove(int) {}
void StageHud::ResetStatusBars() {}
void StageHud::UpdateGameMode() {}
void StageHud::VisibleButtonsAction(bool) {}
void StageHud::SetTrigger(bool, std::function<void()>) {}
void StageHud::HideTriggers() {}
void StageHud::HidePartialTrigger() {}
void StageHud::VisibleLayout(bool) {}
void StageHud::SetSolutionLayout(bool) {}
void StageHud::VisibleButtonComplete(bool) {}
void StageHud::SetWinGame(bool) {}
void StageHud::ShowWin(std::function<void()> func) {
  if (func) func();
}
void StageHud::ShowResult(std::string, std::vector<ResultTextLineData>, bool, std::vector<ResultButtonData>) {}
void StageHud::ShowScroll(std::string, std::vector<ResultTextLineData>, bool, std::vector<ResultButtonData>) {}
void StageHud::ShowDialog(std::string, std::string, std::vector<ResultButtonData>) {}
void StageHud::Close() {}
void StageHud::ShowStats() {}
void StageHud::ShowSettings() {}
void StageHud::ShowCalendar() {}
std::vector<std::string> StageHud::OpenWindows() const { return {}; }
void StageHud::ShowDance(const std::array<platform::Rect, 4>&, std::function<void()> finished) {
  if (finished) finished();
}
void StageHud::StopDance() {}
bool StageHud::DancePlaying() const { return false; }

}  // namespace solitaire
