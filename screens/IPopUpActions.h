#pragma once
// What the windows read or ask of the game: the controller's best-time flag (the result window's
// burst), saving the settings record, clearing the saved interrupted game (the win effect), crediting
// a won daily challenge (the daily result window) and the orientation the windows follow. The table's
// controller implements it; the pop-up manager holds a pointer to it and never owns it.

namespace solitaire {

class IPopUpActions {
 public:
  virtual ~IPopUpActions() = default;
  virtual bool IsBestTime() const = 0;
  virtual void SaveSettings() = 0;
  virtual void ClearAllDataCard(bool reset) = 0;
  virtual void CreditDailyWin(int day, int month, int year) = 0;
  virtual bool IsVertical() const = 0;
};

}  // namespace solitaire
