/*
 * Chooses which one of three layout nodes is active from the orientation and the screen's
 * proportions. The orientation callback and the per-frame size check both go through
 * OrientationApplied, which stores the size before choosing, so Update acts once per size change.
 */
#include "calendar/SmartOrientationCalendar.h"

#include <algorithm>
#include <string>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/scene/Node.h"

namespace solitaire {

void SmartOrientationCalendar::OrientationApplied(bool vert) {
  const platform::Screen& screen = GetApp().GetScreen();
  width_ = screen.Width();
  height_ = screen.Height();
  OnVerticalOrientationChanged(vert);
}

void SmartOrientationCalendar::Update() {
  const platform::Screen& screen = GetApp().GetScreen();
  if (screen.Width() != width_ || screen.Height() != height_) OrientationApplied(IsVerticalNow());
}

void SmartOrientationCalendar::OnVerticalOrientationChanged(bool vert) {
  platform::Node* show = portraitLayout;
  shown_ = "portrait";
  if (!vert) {
    const platform::Screen& screen = GetApp().GetScreen();
    const int longSide = std::max(screen.Width(), screen.Height());
    // The floor of 1 keeps a zero-sized screen from causing a division by zero.
    const int shortSide = std::max(1, std::min(screen.Width(), screen.Height()));
    const float aspect = static_cast<float>(longSide) / static_cast<float>(shortSide);
    platform::Log::Info("Calendar aspect = " + std::to_string(aspect));
    // For example, 1500 by 1000 gives 1.5 and counts as a tablet, while 1920 by 1080 gives about
    // 1.78 and does not.
    const bool tablet = static_cast<double>(aspect) < TABLET_ASPECT;
    show = tablet ? landscapeLayoutiPad : landscapeLayout;
    shown_ = tablet ? "tablet" : "landscape";
  }
  for (platform::Node* layout : {portraitLayout, landscapeLayout, landscapeLayoutiPad})
    if (layout) layout->SetActive(layout == show);
}

}  // namespace solitaire
