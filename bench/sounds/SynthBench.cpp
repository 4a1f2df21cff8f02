// Start-up cost of the sound design and of the dance tracks.
#include <benchmark/benchmark.h>

#include "settings/DanceTracks.h"
#include "sounds/SoundCatalogue.h"

static void BM_SynthesiseCatalogue(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(solitaire::SoundCatalogue::Synthesise(44100));
}
BENCHMARK(BM_SynthesiseCatalogue)->Unit(benchmark::kMillisecond);

static void BM_BuildDanceTracks(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(solitaire::DanceTracks());
}
BENCHMARK(BM_BuildDanceTracks)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
