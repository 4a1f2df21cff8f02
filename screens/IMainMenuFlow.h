#pragma once
// The scene router's operations the main menu calls (GameFlowDispatcher implements them), and the
// testing reset of the saved progress.

namespace solitaire {

class IMainMenuFlow {
 public:
  virtual ~IMainMenuFlow() = default;
  virtual void FromMenuToGame() = 0;
  virtual void FromMenuToSettings() = 0;
  virtual void FromMenuToCalendar() = 0;
  // Forgets the stored progress (GameProgress.Clear()).
  virtual void ClearProgress() = 0;
};

}  // namespace solitaire
