#pragma once
// Slides the HUD's bottom panel between its open and its closed anchor (twice the screen height
// per second) and swaps its main buttons for the solution replay's controls.

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace platform {
class Node;
}

namespace solitaire {

class HideBottomPanelAnim : public platform::Component {
 public:
  void SetParts(platform::Node* targetPanel, platform::Node* openedAnchor, platform::Node* closedAnchor,
                platform::Node* mainButtonsContainer, platform::Node* solutionButtonsContainer);
  // Re-applies the stage view's settings before opening (empty: nothing to re-apply).
  void SetBeforeOpen(std::function<void()> beforeOpen) { beforeOpen_ = std::move(beforeOpen); }

  // Slides to the open or the closed position (at once when the panel is not shown now; it is
  // placed when it is shown again).
  void ShowPanel(bool open);
  // Solution controls instead of the main buttons when `active`, and back.
  void ShowSolutionControlls(bool active);
  bool IsOpen() const { return is_open_; }
  bool IsSliding() const { return anim_; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  platform::Routine PlaceLater();
  void Place();

  platform::Weak<platform::Node> targetPanel_, openedAnchor_, closedAnchor_, mainButtonsContainer_,
      solutionButtonsContainer_;
  std::function<void()> beforeOpen_;
  bool anim_ = false;  // sliding
  bool is_open_ = true;
};

}  // namespace solitaire
