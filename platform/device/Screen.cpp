#include "platform/device/Screen.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

Screen::Screen(int width, int height) : width_(std::max(1, width)), height_(std::max(1, height)) {}

void Screen::SetSize(int w, int h) {
  w = std::max(1, w);
  h = std::max(1, h);
  if (w == width_ && h == height_) return;
  width_ = w;
  height_ = h;
  Notify();
}

void Screen::SetDpi(float dpi) {
  float value = (dpi > 0.0f && std::isfinite(dpi)) ? dpi : 160.0f;
  if (value == dpi_) return;
  dpi_ = value;
  Notify();
}

Rect Screen::SafeArea() const {
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  if (!safeAreaSet_) return Rect{0, 0, w, h};
  // Clipped to the screen: an area set for a larger screen (or a bad value) never reaches beyond it.
  float x0 = std::clamp(safeArea_.x, 0.0f, w), y0 = std::clamp(safeArea_.y, 0.0f, h);
  float x1 = std::clamp(safeArea_.XMax(), 0.0f, w), y1 = std::clamp(safeArea_.YMax(), 0.0f, h);
  if (x1 - x0 < 1 || y1 - y0 < 1) return Rect{0, 0, w, h};
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

void Screen::SetSafeArea(Rect area) {
  bool set = area.width > 0 && area.height > 0;
  safeAreaSet_ = set;
  safeArea_ = set ? area : Rect{};
  Notify();
}

void Screen::SetCutouts(std::vector<Rect> cutouts) {
  cutouts_ = std::move(cutouts);
  Notify();
}

void Screen::LockOrientation(Orientation orientation) {
  bool changed = orientation != locked_;
  locked_ = orientation;
  bool disagree = (orientation == Orientation::Portrait && !IsPortrait()) ||
                  (orientation == Orientation::Landscape && IsPortrait());
  // A square screen is already landscape; locked to portrait it narrows to 3:4 at the same height.
  if (disagree && width_ == height_) {
    width_ = std::max(1, height_ * 3 / 4);
    changed = width_ != height_ || changed;
  } else if (disagree) {
    std::swap(width_, height_);
    changed = true;
  }
  if (changed) Notify();
}

int Screen::AddChangeListener(std::function<void()> listener) {
  int handle = nextHandle_++;
  listeners_.emplace(handle, std::move(listener));
  return handle;
}

void Screen::RemoveChangeListener(int handle) { listeners_.erase(handle); }

void Screen::Notify() {
  // Walk by handle so listeners may add or remove listeners (themselves included) while called.
  int last = nextHandle_;
  for (auto it = listeners_.begin(); it != listeners_.end() && it->first < last;) {
    int handle = it->first;
    auto call = it->second;  // copy: the listener may remove itself
    call();
    it = listeners_.upper_bound(handle);
  }
}

}  // namespace platform
