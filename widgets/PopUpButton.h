#pragma once
// One entry button of the HUD's pop-up menu: its text in the selected colour when usable, grey
// otherwise, and the action a click runs.

#include <functional>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"

namespace platform {
class Text;
}

namespace solitaire {

class PopUpButton : public platform::Component {
 public:
  static constexpr platform::Color GREY{0.5f, 0.5f, 0.5f, 1};
  platform::Color colorSelected{1, 1, 1, 1};  // white  text colour of a usable entry

  void SetLabel(platform::Text* text) { text_ = text; }
  void SetUp(const std::string& title_name, bool interactable, std::function<void()> click_action);
  void SetActive(bool active);
  const std::string& Title() const { return title_; }
  bool Usable() const { return interactable_; }
  // Runs the action as a click does.
  void Click();

 protected:
  void Awake() override;

 private:
  platform::Text* text_ = nullptr;
  std::string title_;
  bool interactable_ = false;
  std::function<void()> action_;
};

}  // namespace solitaire
