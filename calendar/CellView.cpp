/*
 * Shows the state of one day cell through its number, board picture, halo and button.
 * HideComponents puts the cell back to a blank state that takes no taps, and the other setters
 * then build on it, so on a reused cell it has to run before them. Widgets that are not set are
 * skipped, while the flags and the date are still kept.
 */
#include "calendar/CellView.h"

#include <string>

#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace solitaire {

void CellView::Init() {
  if (platform::Node* halo = haloObj.Get()) haloImage = halo->GetComponent<platform::Image>();
  HideComponents();
}

bool CellView::HaloShown() const {
  platform::Node* halo = haloObj.Get();
  return halo && halo->ActiveSelf();
}

void CellView::HideComponents() {
  if (background) {
    background->SetSprite(boardCurrent);
    background->SetColor(boardCurrent ? platform::Color{1, 1, 1, 1} : platform::Color{0.85f, 0.86f, 0.9f, 1});
  }
  if (dateText) {
    // ShowGoldMedal switches this node off, so a reused cell would stay without its number
    // otherwise.
    dateText->GetNode().SetActive(true);
    dateText->SetColor({0.5f, 0.5f, 0.5f, 1});
  }
  ShowHalo(false);
  if (button) button->SetInteractable(false);
  isActiveCell = false;
  dateNumb = -1;
  won_ = false;
}

void CellView::SetDate(int d) {
  dateNumb = d;
  if (dateText) dateText->SetText(std::to_string(d));
}

void CellView::SetActiveCell(bool isActive) {
  if (button) button->SetInteractable(isActive);
  if (dateText) dateText->SetColor(isActive ? colorDayShow : colorDayHide);
  isActiveCell = isActive;
}

void CellView::ShowGoldMedal() {
  if (dateText) dateText->GetNode().SetActive(false);
  if (background) {
    background->SetSprite(boardComplete);
    background->SetColor(boardComplete ? platform::Color{1, 1, 1, 1} : platform::Color{0.95f, 0.75f, 0.2f, 1});
  }
  won_ = true;
}

void CellView::ShowHalo(bool visible) {
  if (platform::Node* halo = haloObj.Get()) halo->SetActive(visible);
}

}  // namespace solitaire
