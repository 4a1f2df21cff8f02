#pragma once
// Swaps the calendar window's whole layouts with the screen's orientation: portrait; landscape; and
// the tablet landscape when the screen's long side over its short side is below 1.51. The layouts
// are kept in step by one view collection, so a swap shows the same state.
//
// OnVerticalOrientationChanged is the one entry: it follows the orientation source's change event
// from the window's start to its destruction (and its flag at start), like every orientation
// follower, and also a change of the screen's size within one orientation, which can cross the
// tablet rule without an orientation change.

#include "widgets/CanvasSmartOrientation.h"

namespace platform {
class Node;
}

namespace solitaire {

class SmartOrientationCalendar : public OrientationFollower {
 public:
  static constexpr double TABLET_ASPECT = 1.51;

  platform::Node* portraitLayout = nullptr;
  platform::Node* landscapeLayout = nullptr;
  platform::Node* landscapeLayoutiPad = nullptr;

  void OnVerticalOrientationChanged(bool vert);
  // The layout shown now: "portrait", "landscape", "tablet" (or "" before the first choice).
  const char* Shown() const { return shown_; }

 protected:
  void OrientationApplied(bool vert) override;
  void Update() override;

 private:
  int width_ = 0;
  int height_ = 0;
  const char* shown_ = "";
};

}  // namespace solitaire
