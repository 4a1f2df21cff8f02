// CPU the audio output costs the process while the game is silent: one second of wall-clock time
// per iteration on SDL's dummy driver, with the output asleep (nothing plays), shut after the
// silence (the system device closed) and, to compare, kept awake mixing a clip of silence (what a
// silent but running mixer costs). CPU time is the process's. And the delay a clip meets when the
// output was shut: from the call to play until the clip is on its channel with the output open.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerClip.h"

static void BM_SilentOutputPerSecond(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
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
  if (state.range(0) == 2) {
    device.SetSilenceBeforeClose(0);
    device.CloseIfSilent();
  }
  for (auto _ : state) {
    if (state.range(0) == 1) source->Play(clip);
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  state.counters["asleep"] = device.IsAsleep() ? 1 : 0;
  state.counters["shut"] = device.IsSuspended() ? 1 : 0;
}
// 0: asleep, 1: awake mixing silence, 2: shut.
BENCHMARK(BM_SilentOutputPerSecond)
    ->ArgName("output")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(3)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
static void BM_ClipAfterTheOutputWasShut(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::AudioDevice device;
  if (!device.Open()) {
    state.SkipWithError("no audio device");
    return;
  }
  platform::AudioClip click;
  click.name = "click";
  click.samples.assign(441, 1000);
  const auto clip = device.Prepare(click);
  auto source = device.CreateSource();
  device.SetSilenceBeforeClose(0);
  for (auto _ : state) {
    state.PauseTiming();
    source->Stop();
    while (!device.IsAsleep()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    device.CloseIfSilent();
    state.ResumeTiming();
    source->Play(clip);  // opens the output again, then starts the clip
  }
  state.counters["buffer_ms"] = 1024.0 / 44.1;
}
BENCHMARK(BM_ClipAfterTheOutputWasShut)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
