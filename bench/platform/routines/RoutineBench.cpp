// The cost of advancing 10,000 routines by one frame: all resumed every frame (each awaits the
// next frame in a loop), or all asleep on long game-time waits.
#include <benchmark/benchmark.h>

#include "platform/routines/RoutineScheduler.h"

namespace {

using platform::Routine;
using platform::RoutineScheduler;
using platform::Time;

Routine EveryFrame(long& steps) {
  for (;;) {
    co_await platform::NextFrame();
    ++steps;
  }
}

Routine Sleeper() {
  for (;;) co_await platform::WaitSeconds(1000);
}

void BM_RoutinesResumedEveryFrame(benchmark::State& state) {
  Time time;
  RoutineScheduler scheduler(time);
  long steps = 0;
  for (int i = 0; i < 10000; ++i) scheduler.Start(EveryFrame(steps));
  for (auto _ : state) {
    time.BeginFrame(16667);
    scheduler.ResumeFrame();
  }
  state.counters["resumes/frame"] = double(steps) / double(state.iterations());
}
BENCHMARK(BM_RoutinesResumedEveryFrame)->Unit(benchmark::kMicrosecond);

void BM_RoutinesWaiting(benchmark::State& state) {
  Time time;
  RoutineScheduler scheduler(time);
  for (int i = 0; i < 10000; ++i) scheduler.Start(Sleeper());
  for (auto _ : state) {
    time.BeginFrame(16667);
    scheduler.ResumeFrame();
  }
}
BENCHMARK(BM_RoutinesWaiting)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
