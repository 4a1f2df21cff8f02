#pragma once
// Several calendar views driven as one: every operation goes to each view in order, the two
// queries answer from the first. The three layouts of the calendar window are kept in step this
// way, so a rotation shows the same state.

#include <vector>

#include "calendar/AbstractCalendarView.h"

namespace solitaire {

class ViewCollection : public AbstractCalendarView {
 public:
  std::vector<AbstractCalendarView*> collection;  // not owned

  void ShowMainPanel(bool isCalendar) override;
  void InitView() override;
  void HideAllCells() override;
  void CellObjSetActive(int index, bool isActive) override;
  void CellViewHideComponents(int index) override;
  void CellViewSetDate(int index, int data) override;
  void CellViewSetActiveCell(int index, bool isActive) override;
  void CellViewShowGoldMedal(int index) override;
  void CellViewAnimateGoldMedal(int index) override;
  void CellViewShowHalo(int index, bool visible) override;
  // Both throw std::logic_error ("CellViewIsActiveCell error", "CellViewGetDate error") without views.
  bool CellViewIsActiveCell(int index) override;
  int CellViewGetDate(int index) override;
  void ShowMonthYear(const std::string& info) override;
  void ShowArrows(bool isPrev, bool isNext) override;
  void ShowRankingPanel(const std::string& name, bool isMonthRanking, const platform::SpriteRef& medalSpr,
                        const std::string& rankText, const std::string& progressText) override;
};

}  // namespace solitaire
