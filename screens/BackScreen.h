#pragma once
// The back key (Escape on desktop): when released it closes the top window if some window kind that
// counts for the back key added a marker, else it leaves the app through `onLeave` (the scene sets
// the device's way of leaving; without one the app quits). Only the number of markers matters.
// Leaving is safe mid-game: the table has written its saved game after every move.

#include <functional>

#include "platform/scene/Component.h"

namespace solitaire {

class BackScreen : public platform::Component {
 public:
  // The scene's back-key handler, or null.
  static BackScreen* instance();

  void AddWindow() { ++windows_; }
  // Removes one marker if there is any.
  void RemoveWindow() {
    if (windows_ > 0) --windows_;
  }
  int Count() const { return windows_; }
  // What a released back key does (Update calls it).
  void OnBack();

  std::function<void()> onLeave;  // none  a press with no window open; none: the app quits

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  int windows_ = 0;
};

}  // namespace solitaire
