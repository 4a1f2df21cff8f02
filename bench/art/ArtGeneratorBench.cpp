// Cost of drawing the art at start-up: everything at once (the figure the start-up budget is about)
// at 1080×1920 and 2560×1440, in wall-clock time as the player waits for it, with the helper threads
// and on one thread; the same with the one background the first table shows drawn too (backgrounds
// are drawn when first found); each part alone at 1080×1920, on one thread, to see where the time
// goes; and drawing the art again after a resize (what the player waits for once the window has
// settled).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "art/ArtGenerator.h"
#include "art/ArtNames.h"
#include "art/FaceComposer.h"

namespace {

void GenerateAll(benchmark::State& state) {
  const auto size = platform::ArtSizeClass::ForScreen(int(state.range(0)), int(state.range(1)));
  const bool parallel = state.range(2) != 0;
  for (auto _ : state) {
    platform::ArtCatalogue catalogue = solitaire::ArtGenerator::Generate(size, solitaire::ArtGenerator::kAll, parallel);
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

void GenerateWithTableBackground(benchmark::State& state) {
  const auto size = platform::ArtSizeClass::ForScreen(int(state.range(0)), int(state.range(1)));
  const bool portrait = state.range(1) >= state.range(0);
  for (auto _ : state) {
    platform::ArtCatalogue catalogue = solitaire::ArtGenerator::Generate(size, solitaire::ArtGenerator::kAll, true);
    benchmark::DoNotOptimize(catalogue.Find(solitaire::ArtNames::Background(portrait, 0))->bitmap.get());
  }
}
BENCHMARK(GenerateWithTableBackground)
    ->ArgNames({"w", "h"})
    ->Args({1080, 1920})
    ->Args({2560, 1440})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// One background and its preview drawn on first find, on one thread, at 1080×1920.
void DrawOneBackground(benchmark::State& state) {
  const auto size = platform::ArtSizeClass::ForScreen(1080, 1920);
  for (auto _ : state) {
    state.PauseTiming();
    platform::ArtCatalogue catalogue =
        solitaire::ArtGenerator::Generate(size, solitaire::ArtGenerator::kBackgrounds, false);
    state.ResumeTiming();
    benchmark::DoNotOptimize(catalogue.Find(solitaire::ArtNames::Background(true, 2))->bitmap.get());
    benchmark::DoNotOptimize(catalogue.Find(solitaire::ArtNames::BackgroundPreview(2))->bitmap.get());
  }
}
BENCHMARK(DrawOneBackground)->Unit(benchmark::kMillisecond);

void GeneratePart(benchmark::State& state) {
  const auto size = platform::ArtSizeClass::ForScreen(1080, 1920);
  const unsigned part = unsigned(state.range(0));
  for (auto _ : state) {
    platform::ArtCatalogue catalogue = solitaire::ArtGenerator::Generate(size, part, false);
    benchmark::DoNotOptimize(catalogue.Count());
  }
}
BENCHMARK(GeneratePart)
    ->ArgName("part")
    ->Arg(solitaire::ArtGenerator::kFaces)
    ->Arg(solitaire::ArtGenerator::kBacks)
    ->Arg(solitaire::ArtGenerator::kBackgrounds)
    ->Arg(solitaire::ArtGenerator::kTable)
    ->Arg(solitaire::ArtGenerator::kControls)
    ->Arg(solitaire::ArtGenerator::kBadges)
    ->Arg(solitaire::ArtGenerator::kIcons)
    ->Unit(benchmark::kMillisecond);

// The art of a shared catalogue drawn again for the class of w × h (from the class of fromW × fromH),
// as ArtRefresher does: the changed parts on the helper threads, taken in place, and the 52 card
// faces the table shows composed again.
void RefreshForNewSize(benchmark::State& state) {
  using solitaire::ArtGenerator;
  const auto from = platform::ArtSizeClass::ForScreen(int(state.range(0)), int(state.range(1)));
  const auto to = platform::ArtSizeClass::ForScreen(int(state.range(2)), int(state.range(3)));
  const unsigned parts = ArtGenerator::PartsChanged(from, to);
  for (auto _ : state) {
    state.PauseTiming();
    auto art = std::make_shared<const platform::ArtCatalogue>(ArtGenerator::Generate(from));
    std::vector<platform::SpriteRef> faces;
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 0; rank < 13; ++rank)
        faces.push_back(art->Derive("card", [suit, rank](const platform::ArtCatalogue& a) {
          return solitaire::FaceComposer::Compose(a, ArtGenerator::kDefaultFaceSet, suit, rank);
        }));
    state.ResumeTiming();
    art->Refresh(ArtGenerator::Generate(to, parts));
    benchmark::DoNotOptimize(faces.back()->bitmap.get());
  }
}
BENCHMARK(RefreshForNewSize)
    ->ArgNames({"fromW", "fromH", "w", "h"})
    ->Args({720, 1280, 1080, 1920})   // every part
    ->Args({1920, 1080, 2400, 1080})  // a landscape window made wider: the backgrounds
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
