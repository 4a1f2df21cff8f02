#pragma once
// The stack of open windows and their slides. A window enters from a side (2000 units away) over
// 0.4 s, or at once in the centre, and leaves the same way; the top of the stack is last. A new
// slide asked for while one runs first finishes the running one at once.

#include <functional>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace platform {
class Node;
}

namespace solitaire {

class PopUpData {
 public:
  PopUpData(platform::Node* obj, platform::Vec2 position, std::function<void()> callback)
      : obj_(obj), position_(position), callback_(std::move(callback)) {}
  platform::Node* Obj() const { return obj_.Get(); }
  platform::Node* RT() const { return obj_.Get(); }
  platform::Vec2 Position() const { return position_; }
  const std::function<void()>& Callback() const { return callback_; }

 private:
  platform::Weak<platform::Node> obj_;  // the window object (its rectangle too)
  platform::Vec2 position_;             // the start position, the resting place being 0, 0
  std::function<void()> callback_;      // run once when the window leaves the stack; may be empty
};

class PopUpAnimator : public platform::Component {
 public:
  enum class Direction { None = 0, FromLeft = 1, FromRight = 2, FromDown = 3, FromUp = 4, Central = 5 };
  static constexpr float SPEED = 2.5f;  // a slide lasts 1 / SPEED = 0.4 s

  // The offset a window starts from (and leaves to) for a direction.
  static platform::Vec2 StartPosition(Direction direction);

  // Pushes `origin` on the stack at its start position and slides it in (Central: at rest at once).
  void Show(platform::Node& origin, Direction direction, std::function<void()> func);
  // Slides the top window out (removes it at once when it rests in the centre). A window still
  // sliding is removed at once and the one below it is closed instead.
  void CloseLastWindow();
  // Some window of the stack has the same object name as `origin`.
  bool IsPresentWindowInPopUp(const platform::Node& origin) const;
  // Deactivates the top window, runs its callback and pops it.
  void DestroyLastWindow();
  // Ends the running slide now: an opening window comes to rest, a closing one is removed.
  void FinishSlide();
  // `origin` is the top window and is sliding out.
  bool IsClosing(const platform::Node& origin) const;

  const std::vector<PopUpData>& Windows() const { return window_; }
  int windowsCount() const { return static_cast<int>(window_.size()); }
  bool IsAnimating() const { return isAnimating_; }
  bool IsForvard() const { return isForvard_; }
  float AnimationTime() const { return animationTime_; }

 protected:
  void Update() override;

 private:
  void Apply();
  static void SetUsable(platform::Node& window, bool usable);
  void DropDeadWindows();

  std::vector<PopUpData> window_;  // the stack, top last
  bool isAnimating_ = false;
  bool isForvard_ = false;   // the running slide opens rather than closes
  float animationTime_ = 0;  // 0..1 through the running slide
};

}  // namespace solitaire
