#pragma once
// A clickable control: runs its click listeners when the pointer goes down and up on it without a
// drag, while it is interactable. The image on the same node is tinted by CurrentTint (pressed,
// greyed out) when drawn.

#include <functional>
#include <map>

#include "platform/core/Geometry.h"
#include "platform/input/PointerEvents.h"
#include "platform/scene/Component.h"

namespace platform {

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  static constexpr Color kNormalTint{1, 1, 1, 1};
  static constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1};
  static constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Usable now: its own flag, active and enabled, and every fade group above allows interaction.
  bool IsInteractable() const;

  // Listeners run in the order they were added; one may add or remove listeners while running.
  int AddClickListener(std::function<void()> listener);
  void RemoveClickListener(int handle);
  void RemoveAllClickListeners() { listeners_.clear(); }
  // Runs the listeners as a click would (only while interactable).
  void Click();

  // The colour the renderer multiplies the node's image by.
  Color CurrentTint() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnDisable() override;

 private:
  std::map<int, std::function<void()>> listeners_;
  int nextHandle_ = 1;
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace platform
