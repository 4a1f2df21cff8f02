#pragma once
// The screen the app draws on: size in pixels, density, safe area, cut-outs and orientation. On desktop
// the window back end calls SetSize on a resize and listens to follow an orientation lock; headless runs
// and tests set everything directly.

#include <functional>
#include <map>
#include <vector>

#include "platform/core/Geometry.h"

namespace platform {

class Screen {
 public:
  enum class Orientation { Auto, Portrait, Landscape };
  // The largest side the command line and the driver accept: the art is drawn at the screen's size,
  // and pictures beyond this cost hundreds of megabytes each (drawing stops at 32,767 pixels).
  static constexpr int kMaxSide = 4096;

  // Defaults: 1080x1920 pixels at 160 dpi, safe area the whole screen, no cut-outs, no lock.
  Screen() = default;
  Screen(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Sets the size in pixels (values below 1 become 1); listeners hear of it when something changed.
  // A safe area that was never set follows the new size.
  void SetSize(int w, int h);

  float Dpi() const { return dpi_; }
  // Sets the density; values that are not positive keep the desktop default of 160.
  void SetDpi(float dpi);
  // Density-independent pixels to screen pixels: dp * dpi / 160.
  float DpToPixels(float dp) const { return dp * dpi_ / 160.0f; }

  // The part of the screen free of notches and rounded corners (screen pixels, origin bottom-left);
  // the whole screen unless set, and always clipped to the screen.
  Rect SafeArea() const;
  // Sets the safe area; a rectangle with no area goes back to "the whole screen". Listeners are told.
  void SetSafeArea(Rect area);
  // The cut-outs (camera notches) in screen pixels; none unless set.
  std::vector<Rect> Cutouts() const { return cutouts_; }
  void SetCutouts(std::vector<Rect> cutouts);

  // Taller than wide. A square screen counts as landscape.
  bool IsPortrait() const { return height_ > width_; }
  // Locks the screen to an orientation: when the current proportions disagree, width and height swap
  // (a square locked to portrait narrows to 3:4) and the listeners are told. Auto releases the lock
  // and leaves the size alone.
  void LockOrientation(Orientation orientation);
  Orientation Locked() const { return locked_; }

  // Listeners are called after every change of size, safe area, cut-outs, density or lock; a listener
  // may add or remove listeners while being called. Returns a handle for RemoveChangeListener.
  int AddChangeListener(std::function<void()> listener);
  void RemoveChangeListener(int handle);

 private:
  void Notify();

  int width_ = 1080;
  int height_ = 1920;
  float dpi_ = 160.0f;
  bool safeAreaSet_ = false;
  Rect safeArea_{};
  std::vector<Rect> cutouts_;
  Orientation locked_ = Orientation::Auto;
  int nextHandle_ = 1;
  std::map<int, std::function<void()>> listeners_;
};

}  // namespace platform
