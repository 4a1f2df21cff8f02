// The cost of one raycast over 200 input targets (a grid of images on a canvas, with some fade
// groups), pointed at the bottom-most target so the walk visits everything above it first.
#include <benchmark/benchmark.h>

#include "platform/app/App.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"

namespace {

using platform::App;
using platform::Node;

void BM_Raycast(benchmark::State& state) {
  App app;
  Node* canvas = app.GetWorld().CreateNode("Canvas");
  canvas->AddComponent<platform::Canvas>();
  for (int row = 0; row < 20; ++row) {
    Node* line = canvas->AddChild("Row");
    line->Stretch();
    if (row % 4 == 0) line->AddComponent<platform::FadeGroup>();
    for (int col = 0; col < 10; ++col) {
      Node* target = line->AddChild("Target");
      target->SetAnchors({0, 0}, {0, 0});
      target->SetPivot({0, 0});
      target->SetAnchoredPosition({float(col * 100), float(row * 90)});
      target->SetSizeDelta({90, 80});
      target->AddComponent<platform::Image>();
    }
  }
  Node* hit = nullptr;
  for (auto _ : state) {
    hit = app.GetInput().Raycast({5, 5});
    benchmark::DoNotOptimize(hit);
  }
  if (!hit) state.SkipWithError("nothing hit");
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
