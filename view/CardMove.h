#pragma once
// The mover of a card: carries the card's drawn position towards a point given in another node's
// local space by critically damped spring smoothing (the smooth-damp step of Game Programming Gems 4,
// keeping the velocity between frames), with the smoothing time the SmoothMovementManager holds in
// each frame; or, while dragged, keeps the card under the pointer. The card stays attached where the
// stage view put it: only where it is drawn changes until the view commits it.

#include <functional>

#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace solitaire {

class CardMove : public platform::Component {
 public:
  enum class MoveType { None = 0, Clicked = 1, Drag = 2 };

  // The smooth-damp step for one axis: moves `current` towards `target` over `dt` seconds with the
  // smoothing time `smoothTime` (> 0) and updates `velocity`.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

  // Starts a move of the card to `offset` in `destination`'s local space; replaces a running move (whose
  // onFinish then never runs). `onFinish` runs once on arrival.
  void Move(int id, platform::Node* destination, platform::Vec2 offset, std::function<void()> onFinish);
  // A running move keeps its onFinish and lands at this new point instead; no move is started.
  void Retarget(platform::Node* destination, platform::Vec2 offset);
  // Drag mode on (the card follows the pointer, keeping where it was grabbed) or off.
  void MoveDragCard(bool move);
  // Ends any move or drag without running its onFinish.
  void Stop();
  // A running move arrives at once: the card is put at its target and onFinish runs.
  void Land();
  MoveType GetMoveType() const { return moveType; }
  bool IsMoving() const { return moveType != MoveType::None; }

 protected:
  void Update() override;

 private:
  struct Mov {
    int id = 0;
    platform::Weak<platform::Node> destination;
    platform::Vec2 velocity{};
    platform::Vec2 offset{};
    std::function<void()> onFinish;
  };
  Mov mov;
  MoveType moveType = MoveType::None;
  platform::Vec2 grab_{};  // pointer minus card position when the drag began
  bool grabSet_ = false;
};

}  // namespace solitaire
