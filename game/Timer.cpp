/*
 * Implements an alarm that sums microseconds, and delayed calls that run as routines on a
 * component. The alarm touches only its own two fields. Schedule and StopSchedule share a
 * per-world map of routine ids, which lets one call stop everything still pending on a component.
 */
#include "game/Timer.h"

#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "platform/scene/World.h"

namespace solitaire {
namespace {

std::int64_t ToMicros(float seconds) { return std::llround(static_cast<double>(seconds) * 1e6); }

// The per-world state of the class-wide calls: the slot and the calls still pending per object.
struct ScheduledCalls {
  platform::Weak<platform::Component> behaviour;
  std::unordered_map<const platform::Component*, std::vector<platform::RoutineId>> pending;
};

platform::Routine DelayedCall(double delay, Timer::Task task) {
  co_await platform::WaitSeconds(delay);
  // An empty std::function throws when called, so an empty task just ends the routine.
  if (task) task();
}

}  // namespace

Timer::Timer(float time) : alarmTimeUs_(ToMicros(time)) {}

bool Timer::Tick(float time) { return TickUs(ToMicros(time)); }

bool Timer::TickUs(std::int64_t time) {
  currentTimeUs_ += time;
  // With an alarm of 0.5 s, two ticks of 0.25 s reach exactly 500000 and do not fire; the next
  // positive tick does.
  if (currentTimeUs_ > alarmTimeUs_) {
    currentTimeUs_ = 0;
    return true;
  }
  return false;
}

platform::RoutineId Timer::Schedule(platform::Component& behaviour, float delay, Task task) {
  ScheduledCalls& calls = behaviour.GetWorld().Extension<ScheduledCalls>();
  // The slot is set before the active check, so it changes even when the call is dropped.
  calls.behaviour = &behaviour;
  if (!behaviour.IsActiveAndEnabled()) return 0;
  platform::RoutineId id = behaviour.StartRoutine(DelayedCall(delay, std::move(task)));
  if (id == 0) return 0;
  std::vector<platform::RoutineId>& ids = calls.pending[&behaviour];
  // Forget the calls that have run, so the list stays as short as the calls in flight.
  platform::RoutineScheduler* routines = behaviour.GetWorld().Routines();
  // Without a scheduler no old id can be running, so the whole list is cleared.
  std::erase_if(ids, [routines](platform::RoutineId old) { return !routines || !routines->IsRunning(old); });
  ids.push_back(id);
  return id;
}

void Timer::StopSchedule(platform::Component& behaviour) {
  ScheduledCalls& calls = behaviour.GetWorld().Extension<ScheduledCalls>();
  calls.behaviour = &behaviour;
  if (!behaviour.IsActiveAndEnabled()) return;
  auto it = calls.pending.find(&behaviour);
  if (it == calls.pending.end()) return;
  // The ids are moved out and the entry erased first, so the loop does not depend on the map while
  // routines are being stopped.
  std::vector<platform::RoutineId> ids = std::move(it->second);
  calls.pending.erase(it);
  for (platform::RoutineId id : ids) behaviour.StopRoutine(id);
}

platform::Component* Timer::Behaviour(const platform::World& world) {
  return const_cast<platform::World&>(world).Extension<ScheduledCalls>().behaviour.Get();
}

}  // namespace solitaire
