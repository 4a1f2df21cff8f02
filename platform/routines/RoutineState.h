#pragma once
// The scheduler's record of one started routine; private to platform/routines.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace platform {

class RoutineScheduler;

struct RoutineState {
  RoutineScheduler* scheduler = nullptr;
  std::coroutine_handle<> root;     // the outermost frame; owned: destroying it ends the routine
  std::coroutine_handle<> current;  // the innermost frame, the one to resume
  const void* owner = nullptr;
  RoutineState* ownerPrev = nullptr;  // the owner's routines form a list for StopAll
  RoutineState* ownerNext = nullptr;
  std::function<bool()> condition;  // what WaitUntil waits for
  std::exception_ptr error;         // what escaped the routine, logged when it ends
  std::int64_t dueFrame = 0;        // the wait cannot end before this frame
  std::uint32_t slot = 0;
  bool running = false;
  bool stopRequested = false;
};

}  // namespace platform
