#include "widgets/PopUpWindow.h"

#include "platform/app/App.h"
#include "platform/scene/Node.h"
#include "platform/ui/LayoutElement.h"
#include "widgets/PopUpButton.h"

namespace solitaire {

void PopUpWindow::SetParts(platform::LayoutElement* height, std::vector<PopUpButton*> popUpButtons) {
  height_ = height;
  popUpButtons_ = std::move(popUpButtons);
}

void PopUpWindow::show(const ButtonModel& button) { show(std::vector<ButtonModel>{button}); }

void PopUpWindow::show(const std::vector<ButtonModel>& buttons) {
  hide();
  for (std::size_t i = 0; i < buttons.size() && i < popUpButtons_.size(); ++i) {
    PopUpButton* b = popUpButtons_[i];
    if (buttons[i].getAction())
      b->SetUp(buttons[i].getTitle(), true, buttons[i].getAction());
    else
      b->SetUp(buttons[i].getTitle(), false, [this] { hide(); });
    b->SetActive(true);
  }
  GetNode().SetActive(true);
}

void PopUpWindow::hide() {
  GetNode().SetActive(false);
  for (PopUpButton* b : popUpButtons_) b->SetActive(false);
}

bool PopUpWindow::isOpened() const { return !popUpButtons_.empty() && popUpButtons_.front()->GetNode().ActiveSelf(); }

void PopUpWindow::ApplyOrientation(bool isVertical) {
  lastVertical_ = isVertical ? 1 : 0;
  if (height_) height_->minHeight = static_cast<float>(isVertical ? portraitYoffset : lanscapeYoffset);
}

void PopUpWindow::Start() { ApplyOrientation(GetApp().GetScreen().IsPortrait()); }

void PopUpWindow::Update() {
  // Follows the orientation while the menu exists; the check ends with the component.
  const bool vertical = GetApp().GetScreen().IsPortrait();
  if ((vertical ? 1 : 0) != lastVertical_) ApplyOrientation(vertical);
}

}  // namespace solitaire
