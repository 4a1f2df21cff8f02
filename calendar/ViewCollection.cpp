/*
 * Passes calendar view calls on to the views in a list, in list order. On an empty list the
 * setters do nothing, while the two queries throw because there is no view to ask. The queries
 * read only the first view, so their answer holds for the others only as long as state is changed
 * through this class and not on a single view.
 */
#include "calendar/ViewCollection.h"

#include <stdexcept>

namespace solitaire {

void ViewCollection::ShowMainPanel(bool isCalendar) {
  // Entries are used without a null check, so a null or destroyed view must not stay in the list.
  for (auto* v : collection) v->ShowMainPanel(isCalendar);
}
void ViewCollection::InitView() {
  for (auto* v : collection) v->InitView();
}
void ViewCollection::HideAllCells() {
  for (auto* v : collection) v->HideAllCells();
}
// The same index goes to each view, so the views have to number their cells alike.
void ViewCollection::CellObjSetActive(int index, bool isActive) {
  for (auto* v : collection) v->CellObjSetActive(index, isActive);
}
void ViewCollection::CellViewHideComponents(int index) {
  for (auto* v : collection) v->CellViewHideComponents(index);
}
void ViewCollection::CellViewSetDate(int index, int data) {
  for (auto* v : collection) v->CellViewSetDate(index, data);
}
void ViewCollection::CellViewSetActiveCell(int index, bool isActive) {
  for (auto* v : collection) v->CellViewSetActiveCell(index, isActive);
}
void ViewCollection::CellViewShowGoldMedal(int index) {
  for (auto* v : collection) v->CellViewShowGoldMedal(index);
}
void ViewCollection::CellViewAnimateGoldMedal(int index) {
  for (auto* v : collection) v->CellViewAnimateGoldMedal(index);
}
void ViewCollection::CellViewShowHalo(int index, bool visible) {
  for (auto* v : collection) v->CellViewShowHalo(index, visible);
}
bool ViewCollection::CellViewIsActiveCell(int index) {
  // Calling front() on an empty vector is undefined behaviour, so this check has to come first.
  if (collection.empty()) throw std::logic_error("CellViewIsActiveCell error");
  return collection.front()->CellViewIsActiveCell(index);
}
int ViewCollection::CellViewGetDate(int index) {
  if (collection.empty()) throw std::logic_error("CellViewGetDate error");
  return collection.front()->CellViewGetDate(index);
}
void ViewCollection::ShowMonthYear(const std::string& info) {
  for (auto* v : collection) v->ShowMonthYear(info);
}
void ViewCollection::ShowArrows(bool isPrev, bool isNext) {
  for (auto* v : collection) v->ShowArrows(isPrev, isNext);
}
void ViewCollection::ShowRankingPanel(const std::string& name, bool isMonthRanking, const platform::SpriteRef& medalSpr,
                                      const std::string& rankText, const std::string& progressText) {
  for (auto* v : collection) v->ShowRankingPanel(name, isMonthRanking, medalSpr, rankText, progressText);
}

}  // namespace solitaire
