/*
 * Asks pthreads to put the calling thread under SCHED_IDLE on Linux, a policy that requires a
 * static priority of 0.
 */
#include "platform/core/ThreadPriority.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <pthread.h>
#include <sched.h>
#endif

namespace platform {

bool RunCallingThreadWhenIdle() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  sched_param param{};
  param.sched_priority = 0;
  return pthread_setschedparam(pthread_self(), SCHED_IDLE, &param) == 0;
#else
  return false;
#endif
}

}  // namespace platform
