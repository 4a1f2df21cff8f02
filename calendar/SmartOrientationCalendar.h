#pragma once
// Swaps the calendar window's whole layouts with the screen's orientation: portrait; landscape; and
// the tablet landscape when the screen's long side over its short side is below 1.51. The layouts
// are kept in step by one view collection, so a swap shows the same state.
//
// OnVerticalOrientationChanged is the one entry: it runs when the window opens and whenever the
// screen's size changes while it is open (read from the screen each frame, so the driver's resize
// reaches it); an orientation change event can call it directly.

#include "platform/scene/Component.h"

namespace platform {
class Node;
}

namespace solitaire {

class SmartOrientationCalendar : public platform::Component {
 public:
  static constexpr double TABLET_ASPECT = 1.51;

  platform::Node* portraitLayout = nullptr;
  platform::Node* landscapeLayout = nullptr;
  platform::Node* landscapeLayoutiPad = nullptr;

  void OnVerticalOrientationChanged(bool vert);
  // The layout shown now: "portrait", "landscape", "tablet" (or "" before the first choice).
  const char* Shown() const { return shown_; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void FollowScreen();
  int width_ = 0;
  int height_ = 0;
  const char* shown_ = "";
};

}  // namespace solitaire
