#pragma once
// One layout of the calendar window (portrait, landscape, tablet landscape): the grid panel with
// its 42 cells, the month title and arrows, the chosen day's label, the ranking panel (player name,
// medal, rank, progress bar with its three medal markers) and the Play and Close buttons.

#include <string>
#include <vector>

#include "calendar/AbstractCalendarView.h"
#include "platform/scene/Component.h"

namespace platform {
class Button;
class Image;
class Node;
class Text;
}  // namespace platform

namespace solitaire {

class CellView;

class CalendarLayoutView : public platform::Component, public AbstractCalendarView {
 public:
  static constexpr int CELL_COUNT = 42;

  std::vector<platform::Node*> cellObj;  // the 42 cells, each with a fade group and a CellView
  std::vector<CellView*> cellView;       // built by InitView
  platform::Node* calendarObj = nullptr;
  platform::Text* infoMonthYearText = nullptr;
  platform::Node* arrowPrev = nullptr;
  platform::Node* arrowNext = nullptr;
  platform::Text* rankProgressText = nullptr;
  std::vector<platform::Image*> rankFills;
  platform::Node* rectWidthFill = nullptr;
  platform::Node* positionBeginMedal = nullptr;
  std::vector<platform::Node*> rectMedals;  // three markers along the bar
  platform::Text* playerNameText = nullptr;
  platform::Text* rankText = nullptr;
  platform::Image* medalImage = nullptr;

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
  bool CellViewIsActiveCell(int index) override;
  int CellViewGetDate(int index) override;
  void ShowMonthYear(const std::string& info) override;
  void ShowArrows(bool isPrev, bool isNext) override;
  void ShowRankingPanel(const std::string& name, bool isMonthRanking, const platform::SpriteRef& medalSpr,
                        const std::string& rankText, const std::string& progressText) override;

  // The fill amount shown by the progress bar (0..1).
  float Fill() const { return fill_; }
  CellView* Cell(int index) const;

 private:
  // The medal markers along the bar: marker i at bar width x 0.3, 0.6, 1.0 from the bar's start.
  void PlaceMedalMarkers();

  float fill_ = 0;
};

}  // namespace solitaire
