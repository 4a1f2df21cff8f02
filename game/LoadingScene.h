#pragma once
// The table scene's loading overlay: a veil over the table and the HUD that takes every touch, with
// three pulsing dots, until the scene's ContinueModeGame reports loadSuccess (the fresh deal or the
// resume has finished); then it removes itself. After 5 s it forces loadSuccess, so the table is
// never held longer than that even if the saved-game check never completes.

#include "platform/scene/Component.h"

namespace platform {
class Image;
class Node;
}  // namespace platform

namespace solitaire {

class LoadingScene : public platform::Component {
 public:
  static constexpr const char* NODE_NAME = "Loading";
  static constexpr float MAX_SECONDS = 5.0f;

  // The overlay as the last child of `canvas` (above the table and the HUD).
  static LoadingScene* Build(platform::Node& canvas);

  float eplapsedTime = 0;  // 0  seconds since the overlay appeared

 protected:
  void Update() override;

 private:
  platform::Image* dots_[3] = {nullptr, nullptr, nullptr};
  double shownAt_ = -1;  // game time of the first frame; the elapsed time is measured from it, not summed
};

}  // namespace solitaire
