/*
 * Carries the calendar controller's calls over to the scene nodes of one window layout. Calls on a
 * cell's content go through Cell to the CellView pointers that InitView collects, so InitView has
 * to run first; showing or hiding a cell works on cellObj directly. ShowRankingPanel fills in the
 * texts and medal, works out the bar's fill from the progress text and then places the markers.
 * Widgets left null are skipped, so a layout may lack some of them.
 */
#include "calendar/CalendarLayoutView.h"

#include <cstdlib>

#include "calendar/CellView.h"
#include "platform/scene/Node.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace solitaire {
namespace {

// Hides by fading and leaves the node active. Alpha, interaction and raycast blocking change
// together, so a hidden cell or arrow does not go on catching taps.
void SetFade(platform::Node* node, bool on) {
  if (!node) return;
  auto* fade = node->GetComponent<platform::FadeGroup>();
  if (!fade) fade = node->AddComponent<platform::FadeGroup>();
  fade->SetAlpha(on ? 1.0f : 0.0f);
  fade->SetInteractable(on);
  fade->SetBlocksRaycasts(on);
}

}  // namespace

// Checks against cellView, which is empty until InitView has run; until then the result is null
// and the CellView calls do nothing.
CellView* CalendarLayoutView::Cell(int index) const {
  return index >= 0 && index < static_cast<int>(cellView.size()) ? cellView[static_cast<std::size_t>(index)] : nullptr;
}

void CalendarLayoutView::ShowMainPanel(bool isCalendar) {
  if (calendarObj) calendarObj->SetActive(isCalendar);
}

// Can be run again, since the list is rebuilt from empty. A null cell or one without a CellView
// keeps its place as a null entry, so an index means the same cell in cellObj and cellView.
void CalendarLayoutView::InitView() {
  cellView.clear();
  for (platform::Node* cell : cellObj) cellView.push_back(cell ? cell->GetComponent<CellView>() : nullptr);
  for (CellView* cell : cellView)
    if (cell) cell->Init();
}

void CalendarLayoutView::HideAllCells() {
  for (int i = 0; i < static_cast<int>(cellObj.size()); ++i) CellObjSetActive(i, false);
}

void CalendarLayoutView::CellObjSetActive(int index, bool isActive) {
  if (index >= 0 && index < static_cast<int>(cellObj.size()))
    SetFade(cellObj[static_cast<std::size_t>(index)], isActive);
}

void CalendarLayoutView::CellViewHideComponents(int index) {
  if (CellView* c = Cell(index)) c->HideComponents();
}
void CalendarLayoutView::CellViewSetDate(int index, int data) {
  if (CellView* c = Cell(index)) c->SetDate(data);
}
void CalendarLayoutView::CellViewSetActiveCell(int index, bool isActive) {
  if (CellView* c = Cell(index)) c->SetActiveCell(isActive);
}
void CalendarLayoutView::CellViewShowGoldMedal(int index) {
  if (CellView* c = Cell(index)) c->ShowGoldMedal();
}
// This layout shows the medal at once, with no animation.
void CalendarLayoutView::CellViewAnimateGoldMedal(int index) { CellViewShowGoldMedal(index); }
void CalendarLayoutView::CellViewShowHalo(int index, bool visible) {
  if (CellView* c = Cell(index)) c->ShowHalo(visible);
}
bool CalendarLayoutView::CellViewIsActiveCell(int index) {
  CellView* c = Cell(index);
  return c && c->IsActiveCell();
}
// Gives -1 when there is no such cell, which callers must tell apart from a date.
int CalendarLayoutView::CellViewGetDate(int index) {
  CellView* c = Cell(index);
  return c ? c->dateNumb : -1;
}

void CalendarLayoutView::ShowMonthYear(const std::string& info) {
  if (infoMonthYearText) infoMonthYearText->SetText(info);
}

void CalendarLayoutView::ShowArrows(bool isPrev, bool isNext) {
  SetFade(arrowPrev, isPrev);
  SetFade(arrowNext, isNext);
}

void CalendarLayoutView::ShowRankingPanel(const std::string& name, bool /*isMonthRanking*/,
                                          const platform::SpriteRef& medalSpr, const std::string& rank,
                                          const std::string& progressText) {
  if (rankProgressText) rankProgressText->SetText(progressText);
  if (playerNameText) playerNameText->SetText(name);
  if (rankText) rankText->SetText(rank);
  if (medalImage) {
    medalImage->SetSprite(medalSpr);
    medalImage->GetNode().SetActive(medalSpr != nullptr);
  }
  // "earned/total": a total of 0 (or less) leaves the bar empty.
  fill_ = 0;
  // "12/31" fills about 0.39 of the bar, and "40/31" is held at 1. Text without a slash leaves it
  // at 0, as does text that atof cannot read as a number.
  const std::size_t slash = progressText.find('/');
  if (slash != std::string::npos) {
    const double earned = std::atof(progressText.substr(0, slash).c_str());
    const double total = std::atof(progressText.substr(slash + 1).c_str());
    if (total > 0 && earned > 0) fill_ = static_cast<float>(earned > total ? 1.0 : earned / total);
  }
  for (platform::Image* image : rankFills)
    if (image) image->SetFillAmount(fill_);
  PlaceMedalMarkers();
}

void CalendarLayoutView::PlaceMedalMarkers() {
  if (!rectWidthFill || !positionBeginMedal) return;
  // Shares of the bar's width. With a width of 500 and a start at x 20, the markers land at 150 +
  // 20 + 15 = 185, 300 + 20 + 15 = 335 and 500 + 20 = 520; the last one goes without the extra 15.
  static constexpr float F[3] = {0.3f, 0.6f, 1.0f};
  const float width = rectWidthFill->SizeDelta().x;
  for (std::size_t i = 0; i < rectMedals.size() && i < 3; ++i)
    if (platform::Node* marker = rectMedals[i])
      marker->SetAnchoredPosition(
          {width * F[i] + positionBeginMedal->AnchoredPosition().x + (i + 1 < 3 ? 15.0f : 0.0f), -30});
}

}  // namespace solitaire
