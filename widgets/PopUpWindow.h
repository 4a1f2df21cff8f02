#pragma once
// The HUD's vertical menu of buttons (the new-game menu). Its minimum height follows the
// orientation (portraitYoffset in portrait, lanscapeYoffset in landscape).

#include <vector>

#include "platform/scene/Component.h"
#include "widgets/ButtonModel.h"

namespace platform {
class LayoutElement;
}

namespace solitaire {

class PopUpButton;

class PopUpWindow : public platform::Component {
 public:
  int portraitYoffset = 0;  // 0  minimum height of the menu in portrait
  int lanscapeYoffset = 0;  // 0  minimum height in landscape

  void SetParts(platform::LayoutElement* height, std::vector<PopUpButton*> popUpButtons);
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
  platform::LayoutElement* height_ = nullptr;
  std::vector<PopUpButton*> popUpButtons_;
  int lastVertical_ = -1;
};

}  // namespace solitaire
