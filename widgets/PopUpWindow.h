#pragma once
// The HUD's vertical menu of buttons (the new-game menu). It is as tall as the entries it shows (but
// never less than its minimum height, portraitYoffset in portrait and lanscapeYoffset in landscape),
// and it closes by itself when a press begins anywhere outside it (a card picked up, a tap on the
// table or another button), except on the controls that open it, which toggle it themselves.

#include <vector>

#include "platform/device/OrientationSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "widgets/ButtonModel.h"

namespace platform {
class LayoutElement;
class Node;
}  // namespace platform

namespace solitaire {

class PopUpButton;

class PopUpWindow : public platform::Component {
 public:
  int portraitYoffset = 0;  // 0  minimum height of the menu in portrait
  int lanscapeYoffset = 0;  // 0  minimum height in landscape

  void SetParts(platform::LayoutElement* height, std::vector<PopUpButton*> popUpButtons);
  // The controls that open and close the menu (a press on them does not close it from outside).
  void SetOpeners(std::vector<platform::Node*> openers);
  // Entry i of the list goes on button i: its title in the selected colour and its action, or
  // greyed with hide() as its action when it has none. Extra entries beyond the buttons are dropped.
  void show(const ButtonModel& button);
  void show(const std::vector<ButtonModel>& buttons);
  // Hides the menu and every button.
  void hide();
  // The first button is shown.
  bool isOpened() const;
  const std::vector<PopUpButton*>& Buttons() const { return popUpButtons_; }
  // Applies the minimum height of an orientation.
  void ApplyOrientation(bool isVertical);

 protected:
  void Start() override;
  void Update() override;

 private:
  // The menu's height for the entries shown: the column's padding, the entries and the spacing.
  void FitToEntries();
  bool IsInside(const platform::Node* node) const;

  platform::LayoutElement* height_ = nullptr;
  std::vector<PopUpButton*> popUpButtons_;
  std::vector<platform::Weak<platform::Node>> openers_;
  int lastVertical_ = -1;
  platform::OrientationListener orientation_;  // the source's change event, while the menu exists
  bool wasPressed_ = false;
};

}  // namespace solitaire
