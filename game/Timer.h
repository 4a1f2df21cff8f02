#pragma once
// An accumulating alarm, and the class-wide delayed call on a scene object.
//
// The alarm sums the time it is given and fires when the sum goes strictly past its alarm time; the
// sum then starts again from 0 (the overshoot is dropped). Time is summed in whole microseconds, so
// a run of frames fires on the same frame on every machine.
//
// Schedule runs a task once after a delay of game time, as a routine of the given component: it
// ends silently with the component (destroyed or deactivated), and it is dropped without notice when
// the component is not active. The class-wide slot `behaviour` (the object last used) is kept per
// scene tree, so it never outlives the world it belongs to.

#include <cstdint>
#include <functional>

#include "platform/routines/RoutineScheduler.h"

namespace platform {
class Component;
class World;
}  // namespace platform

namespace solitaire {

class Timer {
 public:
  using Task = std::function<void()>;

  Timer() = default;           // alarm 0: the first positive tick fires
  explicit Timer(float time);  // alarm `time` seconds

  // Adds `time` seconds; true (and the sum back to 0) when the sum is now strictly greater than the
  // alarm time, else false with the sum kept.
  bool Tick(float time);
  // The same with the time in microseconds (what the frame clock gives).
  bool TickUs(std::int64_t time);
  // The sum back to 0.
  void Clear() { currentTimeUs_ = 0; }

  float AlarmTime() const { return static_cast<float>(alarmTimeUs_) / 1e6f; }
  float CurrentTime() const { return static_cast<float>(currentTimeUs_) / 1e6f; }
  std::int64_t CurrentTimeUs() const { return currentTimeUs_; }
  // Time still to add before the alarm fires.
  std::int64_t RemainingUs() const { return alarmTimeUs_ - currentTimeUs_ + 1; }

  // Stores `behaviour` in the slot; when it is active, calls `task` once after `delay` seconds of
  // game time (a delay of 0 or less: on the next frame). Returns the routine, or 0 when dropped.
  static platform::RoutineId Schedule(platform::Component& behaviour, float delay, Task task);
  // Stores `behaviour` in the slot; when it is active, stops every delayed call scheduled on it.
  static void StopSchedule(platform::Component& behaviour);
  // The slot: the object last given to Schedule or StopSchedule in that world (null when none or gone).
  static platform::Component* Behaviour(const platform::World& world);

 private:
  std::int64_t alarmTimeUs_ = 0;    // alarmTime, in microseconds
  std::int64_t currentTimeUs_ = 0;  // currentTime: summed since the last firing or clearing
};

}  // namespace solitaire
