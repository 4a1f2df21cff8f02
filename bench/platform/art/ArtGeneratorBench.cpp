// Cost of drawing the art at start-up: everything at once (the figure the start-up budget is about)
// at 1080×1920 and 2560×1440, in wall-clock time as the player waits for it, with the helper threads
// and on one thread; and each part alone at 1080×1920, on one thread, to see where the time goes.

#include <benchmark/benchmark.h>

#include "platform/art/ArtGenerator.h"

namespace {

void GenerateAll(benchmark::State& state) {
  const auto size = platform::ArtSizeClass::ForScreen(int(state.range(0)), int(state.range(1)));
  const bool parallel = state.range(2) != 0;
  for (auto _ : state) {
    platform::ArtCatalogue catalogue = platform::ArtGenerator::Generate(size, platform::ArtGenerator::kAll, parallel);
    benchmark::DoNotOptimize(catalogue.Count());
  }
}
BENCHMARK(GenerateAll)
    ->ArgNames({"w", "h", "parallel"})
    ->Args({1080, 1920, 1})
    ->Args({1080, 1920, 0})
    ->Args({2560, 1440, 1})
    ->Args({2560, 1440, 0})
    ->Args({540, 960, 1})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void GeneratePart(benchmark::State& state) {
  const auto size = platform::ArtSizeClass::ForScreen(1080, 1920);
  const unsigned part = unsigned(state.range(0));
  for (auto _ : state) {
    platform::ArtCatalogue catalogue = platform::ArtGenerator::Generate(size, part, false);
    benchmark::DoNotOptimize(catalogue.Count());
  }
}
BENCHMARK(GeneratePart)
    ->ArgName("part")
    ->Arg(platform::ArtGenerator::kFaces)
    ->Arg(platform::ArtGenerator::kBacks)
    ->Arg(platform::ArtGenerator::kBackgrounds)
    ->Arg(platform::ArtGenerator::kTable)
    ->Arg(platform::ArtGenerator::kControls)
    ->Arg(platform::ArtGenerator::kBadges)
    ->Arg(platform::ArtGenerator::kIcons)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
