// CPU the audio output costs the process while the game is silent: one second of wall-clock time
// per iteration on SDL's dummy driver, with the output asleep (nothing plays) and, to compare, kept
// awake mixing a clip of silence (what a silent but running mixer costs). CPU time is the process's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerClip.h"

static void BM_SilentOutputPerSecond(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const bool awake = state.range(0) != 0;
  platform::AudioDevice device;
  if (!device.Open()) {
    state.SkipWithError("no audio device");
    return;
  }
  platform::AudioClip silence;
  silence.name = "silence";
  silence.samples.assign(44100 * 3, 0);  // 3 s, restarted before it ends
  const auto clip = device.Prepare(silence);
  auto source = device.CreateSource();
  for (auto _ : state) {
    if (awake) source->Play(clip);
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  state.counters["asleep"] = device.IsAsleep() ? 1 : 0;
}
BENCHMARK(BM_SilentOutputPerSecond)
    ->ArgName("awake")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
