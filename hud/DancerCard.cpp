/*
 * Steps a card along a straight line: SetFlyToStart stores both ends and restarts the clock, and
 * NextFrameToStart adds time to it and blends between them.
 */
#include "hud/DancerCard.h"

#include <algorithm>
#include <stdexcept>

namespace solitaire {

void DancerCard::SetFlyToStart(platform::Vec2 from, platform::Vec2 to, float time) {
  fromStartPosition_ = from;
  toStartPosition_ = to;
  totalTimeStartFlying_ = time;
  currentTimeStartFlying_ = 0;
  isFlyingToStart_ = true;
  awake_ = true;
}

platform::Vec2 DancerCard::NextFrameToStart(float time) {
  if (!isFlyingToStart_) throw std::logic_error("Flying mode is not activated.");
  currentTimeStartFlying_ += time;
  if (currentTimeStartFlying_ >= totalTimeStartFlying_) {
    currentTimeStartFlying_ = totalTimeStartFlying_;
    isFlyingToStart_ = false;
  }
  // A flight with no duration lands at once instead of dividing by 0; 0.3 s into a 0.6 s flight
  // gives the midpoint.
  const float k =
      totalTimeStartFlying_ > 0 ? std::clamp(currentTimeStartFlying_ / totalTimeStartFlying_, 0.0f, 1.0f) : 1.0f;
  return {fromStartPosition_.x + (toStartPosition_.x - fromStartPosition_.x) * k,
          fromStartPosition_.y + (toStartPosition_.y - fromStartPosition_.y) * k};
}

}  // namespace solitaire
