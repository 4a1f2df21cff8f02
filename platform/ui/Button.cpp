/*
 * Turns pointer events into a pressed state, a tint and calls to click listeners. Presses, clicks
 * and the tint all depend on IsInteractable, which combines the button's own flag, its active
 * state and the fade groups' state.
 */
#include "platform/ui/Button.h"

#include <vector>

#include "platform/scene/World.h"
#include "platform/ui/FadeGroup.h"

namespace platform {

void Button::SetInteractable(bool value) {
  if (value == interactable_) return;
  interactable_ = value;
  if (!value) pressed_ = false;
  GetWorld().MarkVisualChange();
}

bool Button::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && FadeGroup::StateOf(GetNode()).interactable;
}

int Button::AddClickListener(std::function<void()> listener) {
  int handle = nextHandle_++;
  listeners_.emplace(handle, std::move(listener));
  return handle;
}

void Button::RemoveClickListener(int handle) { listeners_.erase(handle); }

// Works from a copy of the handles, so a listener may add or remove others: one removed before its
// turn is skipped, and one added waits for the next click.
void Button::Click() {
  if (!IsInteractable()) return;
  std::vector<int> handles;
  for (const auto& [handle, listener] : listeners_) handles.push_back(handle);
  for (int handle : handles) {
    auto it = listeners_.find(handle);
    if (it == listeners_.end()) continue;
    auto listener = it->second;  // a copy: the listener may remove itself
    listener();
  }
}

Color Button::CurrentTint() const {
  if (!IsInteractable()) return kDisabledTint;
  return pressed_ ? kPressedTint : kNormalTint;
}

void Button::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  GetWorld().MarkVisualChange();
}

void Button::OnPointerUp(const PointerEvent&) {
  // Does not ask IsInteractable, so a press is released even if the button was blocked meanwhile.
  if (!pressed_) return;
  pressed_ = false;
  GetWorld().MarkVisualChange();
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

void Button::OnDisable() { pressed_ = false; }

}  // namespace platform
