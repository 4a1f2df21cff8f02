/*
 * Slides windows in and out and keeps the open ones on a stack. Show pushes a window and
 * CloseLastWindow starts its way out; Update advances the time, Apply turns it into a position,
 * and DestroyLastWindow pops the window when a closing slide ends. There is one set of slide
 * fields, and it describes the top window, so a running slide has to be settled before the stack
 * changes.
 */
#include "widgets/PopUpAnimator.h"

#include <algorithm>

#include "platform/app/App.h"
#include "platform/scene/Node.h"
#include "platform/ui/FadeGroup.h"

namespace solitaire {

// Central and None both give 0, 0, which CloseLastWindow reads as having nowhere to slide to.
platform::Vec2 PopUpAnimator::StartPosition(Direction direction) {
  switch (direction) {
    case Direction::FromLeft: return {-2000, 0};
    case Direction::FromRight: return {2000, 0};
    case Direction::FromDown: return {0, -2000};
    case Direction::FromUp: return {0, 2000};
    case Direction::Central:
    case Direction::None: break;
  }
  return {0, 0};
}

void PopUpAnimator::Show(platform::Node& origin, Direction direction, std::function<void()> func) {
  // A slide still running ends now: an opening one keeps its window (put at rest), so a window
  // opened from a window that is still sliding in does not take that one away.
  FinishSlide();
  const platform::Vec2 start = StartPosition(direction);
  origin.SetLocalPosition(start);
  origin.SetLocalZ(0);
  origin.SetSizeDelta({0, 0});
  origin.SetLocalScale({1, 1});
  // Undoes the block that an earlier close left on a window that is shown again.
  SetUsable(origin, true);
  window_.emplace_back(&origin, start, std::move(func));
  // None does run the timed slide, though from 0, 0 to 0, 0 nothing moves.
  if (direction != Direction::Central) {
    isAnimating_ = true;
    isForvard_ = true;
    animationTime_ = 0;
  }
}

void PopUpAnimator::CloseLastWindow() {
  // Windows destroyed from elsewhere leave the stack without their callback being run.
  DropDeadWindows();
  if (window_.empty()) return;
  if (isAnimating_) {
    DestroyLastWindow();
    isAnimating_ = false;
  }
  if (window_.empty()) return;
  const platform::Vec2 start = window_.back().Position();
  if (start.x == 0 && start.y == 0) {
    DestroyLastWindow();
    return;
  }
  // A window on its way out takes no more presses (they would close the window beneath it).
  if (platform::Node* obj = window_.back().Obj()) SetUsable(*obj, false);
  isAnimating_ = true;
  isForvard_ = false;
  animationTime_ = 0;
}

// A window without a fade group already takes presses, so a group is added only when presses must
// be blocked.
void PopUpAnimator::SetUsable(platform::Node& window, bool usable) {
  auto* group = window.GetComponent<platform::FadeGroup>();
  if (!group) {
    if (usable) return;
    group = window.AddComponent<platform::FadeGroup>();
  }
  group->SetInteractable(usable);
}

// Compares names, so a different node with the same name counts as present; IsClosing compares the
// node itself.
bool PopUpAnimator::IsPresentWindowInPopUp(const platform::Node& origin) const {
  return std::any_of(window_.begin(), window_.end(), [&](const PopUpData& d) {
    const platform::Node* obj = d.Obj();
    return obj && obj->Name() == origin.Name();
  });
}

void PopUpAnimator::DestroyLastWindow() {
  if (window_.empty()) return;
  // A copy, because the callback must outlive the stack entry that is popped next.
  PopUpData top = window_.back();
  window_.pop_back();
  if (platform::Node* obj = top.Obj()) obj->SetActive(false);
  // Popped before the callback runs, so a callback that opens another window finds a clean stack.
  if (top.Callback()) top.Callback()();
}

void PopUpAnimator::FinishSlide() {
  if (!isAnimating_) return;
  // Cleared before DestroyLastWindow, so a callback that calls Show does not find this slide still
  // running and finish it a second time.
  isAnimating_ = false;
  if (isForvard_) {
    animationTime_ = 1;
    isForvard_ = true;
    Apply();
  } else {
    DestroyLastWindow();
  }
}

bool PopUpAnimator::IsClosing(const platform::Node& origin) const {
  return isAnimating_ && !isForvard_ && !window_.empty() && window_.back().Obj() == &origin;
}

void PopUpAnimator::DropDeadWindows() {
  window_.erase(std::remove_if(window_.begin(), window_.end(), [](const PopUpData& d) { return !d.Obj(); }),
                window_.end());
}

void PopUpAnimator::Apply() {
  if (window_.empty()) return;
  platform::Node* obj = window_.back().Obj();
  if (!obj) return;
  const float t = std::clamp(animationTime_, 0.0f, 1.0f);
  const platform::Vec2 start = window_.back().Position();
  // The share of the start offset still applied. A quarter of the way through, a window from 2000,
  // 0 is at 1500 when opening and at 500 when closing.
  const float k = isForvard_ ? 1 - t : t;
  obj->SetLocalPosition({start.x * k, start.y * k});
  obj->SetLocalZ(0);
}

void PopUpAnimator::Update() {
  if (!isAnimating_) return;
  // A frame of 0.1 s adds 0.25, a quarter of the slide.
  animationTime_ += GetApp().GetTime().DeltaTime() * SPEED;
  const bool done = animationTime_ >= 1;
  if (done) animationTime_ = 1;
  Apply();
  if (done) {
    // Cleared first, so a slide that the window's callback starts is not switched off here.
    isAnimating_ = false;
    if (!isForvard_) DestroyLastWindow();
  }
}

}  // namespace solitaire
