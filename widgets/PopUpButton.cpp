#include "widgets/PopUpButton.h"

#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace solitaire {

void PopUpButton::Awake() {
  if (auto* button = GetNode().GetComponent<platform::Button>()) button->AddClickListener([this] { Click(); });
}

void PopUpButton::SetUp(const std::string& title_name, bool interactable, std::function<void()> click_action) {
  title_ = title_name;
  interactable_ = interactable;
  action_ = std::move(click_action);
  if (text_) {
    text_->SetText(title_);
    text_->SetColor(interactable ? colorSelected : GREY);
  }
}

void PopUpButton::SetActive(bool active) { GetNode().SetActive(active); }

void PopUpButton::Click() {
  // A copy: the action may set up this button again (or hide the menu) while it runs.
  auto action = action_;
  if (action) action();
}

}  // namespace solitaire
