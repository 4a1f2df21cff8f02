/*
 * Drives the world position of a card's node frame by frame, in one of three modes. Move stores a
 * target and Update steps each axis towards it until the card is near enough to snap there; in
 * drag mode Update follows the pointer instead. Retarget and Land act only on a running move.
 */
#include "view/CardMove.h"

#include <algorithm>

#include "platform/app/App.h"
#include "view/SmoothMovementManager.h"

namespace solitaire {

// The fraction approximates e^-x. With smoothTime 0.06, dt 0.016, a distance of 100 and no
// velocity, x is 0.533, exp about 0.586 and temp 53.3, so about 89.9 of the distance remains and
// the velocity becomes about -1042.
float CardMove::SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  return target + (change + temp) * exp;
}

void CardMove::Move(int id, platform::Node* destination, platform::Vec2 offset, std::function<void()> onFinish) {
  mov = Mov{};
  mov.id = id;
  mov.destination = destination;
  mov.offset = offset;
  mov.onFinish = std::move(onFinish);
  moveType = MoveType::Clicked;
}

void CardMove::Retarget(platform::Node* destination, platform::Vec2 offset) {
  if (moveType != MoveType::Clicked) return;
  mov.destination = destination;
  mov.offset = offset;
}

void CardMove::MoveDragCard(bool move) {
  moveType = move ? MoveType::Drag : MoveType::None;
  grabSet_ = false;
  if (move) mov = Mov{};
}

void CardMove::Stop() {
  mov = Mov{};
  moveType = MoveType::None;
  grabSet_ = false;
}

void CardMove::Land() {
  if (moveType != MoveType::Clicked) return;
  platform::Node* destination = mov.destination.Get();
  if (destination) GetNode().SetWorldPosition(destination->LocalToWorld(mov.offset));
  moveType = MoveType::None;
  // The callback is taken out and the state cleared before it runs, so a new Move started inside
  // it is not wiped. Update ends a move in the same order.
  std::function<void()> done = std::move(mov.onFinish);
  mov = Mov{};
  if (done) done();
}

void CardMove::Update() {
  platform::Node& node = GetNode();
  if (moveType == MoveType::Drag) {
    platform::Vec2 pointer = GetApp().GetInput().PointerPosition();
    if (!grabSet_) {
      // Pointer (110, 50) on a card at (100, 40) gives a grab of (10, 10); a pointer at (130, 60)
      // then puts the card at (120, 50).
      grab_ = pointer - node.WorldPosition();
      grabSet_ = true;
    }
    node.SetWorldPosition(pointer - grab_);
    return;
  }
  if (moveType != MoveType::Clicked) return;
  platform::Node* destination = mov.destination.Get();
  if (!destination) {
    Stop();
    return;
  }
  SmoothMovementManager* speeds = SmoothMovementManager::instance();
  float smooth = speeds ? speeds->GetSmoothSpeed() : 0.06f;
  float arrive = speeds ? speeds->GetDistanceMove() : 3.0f;
  float dt = GetApp().GetTime().DeltaTime();
  // Worked out anew each frame, so the card follows a destination that is itself moving.
  platform::Vec2 target = destination->LocalToWorld(mov.offset);
  platform::Vec2 at = node.WorldPosition();
  platform::Vec2 next{SmoothDamp(at.x, target.x, mov.velocity.x, smooth, dt),
                      SmoothDamp(at.y, target.y, mov.velocity.y, smooth, dt)};
  if (platform::Distance(next, target) < arrive) {
    node.SetWorldPosition(target);
    moveType = MoveType::None;
    std::function<void()> done = std::move(mov.onFinish);
    mov = Mov{};
    if (done) done();
    return;
  }
  node.SetWorldPosition(next);
}

}  // namespace solitaire
