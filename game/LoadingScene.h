#pragma once
// The table scene's loading overlay: a veil over the table and the HUD that takes every touch until
// the scene's ContinueModeGame reports loadSuccess (the fresh deal has landed or the resume is laid
// out); then it removes itself at the end of that same frame, so the next frame's input reaches the
// table. After 5 s it forces loadSuccess, so the table is never held longer than that even if the
// saved-game check never completes. While the deal plays the veil stays clear (the deal is what the
// player watches) and a tap on it lands every card at once; a tap on the table laid out before its
// first card leaves lands the deal as it begins. Only a wait with nothing moving dims the table and
// pulses three dots, from SHOW_AFTER seconds on.

#include "platform/input/PointerEvents.h"
#include "platform/scene/Component.h"

namespace platform {
class Image;
class Node;
}  // namespace platform

namespace solitaire {

class LoadingScene : public platform::Component, public platform::IPointerClickHandler {
 public:
  static constexpr const char* NODE_NAME = "Loading";
  static constexpr float MAX_SECONDS = 5.0f;
  static constexpr float SHOW_AFTER = 0.5f;

  // The overlay as the last child of `canvas` (above the table and the HUD).
  static LoadingScene* Build(platform::Node& canvas);

  float eplapsedTime = 0;  // 0  seconds since the overlay appeared
  // The dim and the dots are showing.
  bool Shown() const { return shown_; }
  // A tap came before the deal began: it lands the deal as soon as it begins.
  bool LandPending() const { return landPending_; }

  void OnPointerClick(const platform::PointerEvent& event) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Show(bool shown);
  // Lifts the overlay when the game is ready; true when it did.
  bool LiftIfReady();
  platform::Routine LiftAtEndOfFrame();

  platform::Image* shade_ = nullptr;
  platform::Image* dots_[3] = {nullptr, nullptr, nullptr};
  double shownAt_ = -1;  // game time of the first frame; the elapsed time is measured from it, not summed
  bool shown_ = true;
  bool landPending_ = false;
  bool lifted_ = false;
};

}  // namespace solitaire
