/*
 * Fills a dialog window with a heading, a message and a row of buttons made from data. SetParts
 * supplies the text nodes, the button area and the factory, Init stores the content and clears the
 * old buttons, and Build then creates the new ones. Cancel works from the stored data rather than
 * from the buttons on screen.
 */
#include "screens/DialogWindowScreen.h"

#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "widgets/ResultButtonIniter.h"

namespace solitaire {

void DialogWindowScreen::SetParts(platform::Text* headText, platform::Text* infoText, platform::Node* buttonsRT,
                                  ButtonFactory buttonPref) {
  headText_ = headText;
  infoText_ = infoText;
  buttonsRT_ = buttonsRT;
  buttonPref_ = std::move(buttonPref);
}

void DialogWindowScreen::Init(std::string head, std::string info, std::vector<ResultButtonData> buttons) {
  headData_ = std::move(head);
  infoData_ = std::move(info);
  buttonData_ = std::move(buttons);
  // A handle may already be empty if its node has gone, so each is checked before use.
  for (auto& b : buttons_)
    if (auto* node = b.Get()) {
      // Hidden now, removed at the end of the frame: a button may be rebuilding from its own click.
      node->SetActive(false);
      node->Destroy();
    }
  buttons_.clear();
}

void DialogWindowScreen::Build() {
  if (headText_) headText_->SetText(headData_);
  if (infoText_) infoText_->SetText(infoData_);
  platform::Node* area = buttonsRT_.Get();
  // The texts are already set by now; without an area or a factory the dialog simply has no
  // buttons.
  if (!area || !buttonPref_) return;
  for (const ResultButtonData& data : buttonData_) {
    platform::Node* button = buttonPref_(*area);
    if (!button) continue;
    button->SetLocalScale({1, 1});
    // A button lacking this component is still kept for removal by Init, but ButtonLabels and
    // ButtonCount leave it out.
    if (auto* initer = button->GetComponent<ResultButtonIniter>()) {
      initer->Init(data);
      initer->Show();
    }
    buttons_.emplace_back(button);
  }
}

std::vector<std::string> DialogWindowScreen::ButtonLabels() const {
  std::vector<std::string> labels;
  for (auto& b : buttons_)
    if (auto* node = b.Get())
      if (auto* initer = node->GetComponent<ResultButtonIniter>()) labels.push_back(initer->Label());
  return labels;
}

// Takes the first entry whose name matches exactly. True means one was found, even if its callback
// is empty; false means there is no such button.
bool DialogWindowScreen::Cancel() {
  for (const ResultButtonData& data : buttonData_) {
    const std::string& name = data.Name();
    if (name != "Cancel" && name != "Close" && name != "No") continue;
    // A copy: the callback may rebuild this dialog (and so its list) while it runs.
    std::function<void()> callback = data.Callback();
    if (callback) callback();
    return true;
  }
  return false;
}

std::size_t DialogWindowScreen::ButtonCount() const { return ButtonLabels().size(); }

}  // namespace solitaire
