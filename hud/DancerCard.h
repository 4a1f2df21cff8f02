#pragma once
// One dance card's flight from where it lies to the start of its track: a straight line at
// constant speed over a fixed time. A card is asleep until its flight is set.

#include "platform/core/Geometry.h"

namespace solitaire {

class DancerCard {
 public:
  void SetFlyToStart(platform::Vec2 from, platform::Vec2 to, float time);
  // Advances the flight by `time` seconds and answers the position; the flight ends (the card keeps
  // its place) once its time has passed. Throws std::logic_error "Flying mode is not activated."
  // when the card is not flying.
  platform::Vec2 NextFrameToStart(float time);
  bool IsSleep() const { return !isFlyingToStart_ && !isFlyingInfinity_; }
  bool IsFlyingToStart() const { return isFlyingToStart_; }
  bool IsFlyingInfinity() const { return isFlyingInfinity_; }
  // The flight has been set at least once (the card is awake: flying or arrived).
  bool IsAwake() const { return awake_; }

 private:
  bool isFlyingToStart_ = false;
  bool isFlyingInfinity_ = false;  // never set: no endless flights in this game
  bool awake_ = false;
  platform::Vec2 fromStartPosition_{};
  platform::Vec2 toStartPosition_{};
  float totalTimeStartFlying_ = 0;
  float currentTimeStartFlying_ = 0;
};

}  // namespace solitaire
