#pragma once
// The back key (Escape on desktop). When it is released it closes what lies on top, one thing per
// press, and never quits from the table:
//   - the top window of the pop-up stack: a dialog takes the action of its cancelling button (and is
//     left alone when it has none), any other window closes;
//   - else the table's new-game menu closes;
//   - else, on the menu panel, the app is left through `onLeave` (the device's way; without one the
//     app quits);
//   - else, on the bare table, `onTable` runs (the scene opens the menu panel, as the HUD's Back
//     button does).
// The markers that window kinds add are kept for the count the dump shows; what a press does is read
// from what is open.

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

  std::function<void()> onLeave;  // none  a press on the menu panel; none: the app quits
  std::function<void()> onTable;  // none  a press on the bare table; none: nothing happens

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  int windows_ = 0;
};

}  // namespace solitaire
