#pragma once
// What the calendar controller draws on: the grid of 42 day cells (6 weeks of 7 days, Monday
// first, index 0 at the top left), the month title, the arrows and the ranking panel.

#include <string>

#include "platform/core/Bitmap.h"

namespace solitaire {

class AbstractCalendarView {
 public:
  virtual ~AbstractCalendarView() = default;
  virtual void ShowMainPanel(bool isCalendar) = 0;
  virtual void InitView() = 0;
  virtual void HideAllCells() = 0;
  virtual void CellObjSetActive(int index, bool isActive) = 0;
  virtual void CellViewHideComponents(int index) = 0;
  virtual void CellViewSetDate(int index, int data) = 0;
  virtual void CellViewSetActiveCell(int index, bool isActive) = 0;
  virtual void CellViewShowGoldMedal(int index) = 0;
  virtual void CellViewAnimateGoldMedal(int index) = 0;
  virtual void CellViewShowHalo(int index, bool visible) = 0;
  virtual bool CellViewIsActiveCell(int index) = 0;
  virtual int CellViewGetDate(int index) = 0;
  virtual void ShowMonthYear(const std::string& info) = 0;
  virtual void ShowArrows(bool isPrev, bool isNext) = 0;
  virtual void ShowRankingPanel(const std::string& name, bool isMonthRanking, const platform::SpriteRef& medalSpr,
                                const std::string& rankText, const std::string& progressText) = 0;
};

}  // namespace solitaire
