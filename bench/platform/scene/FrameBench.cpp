// The cost of one frame of a scene the size of a busy table: 500 nodes (cards in chains under pile
// holders, a HUD of panels and buttons), 100 components updated every frame.
#include <benchmark/benchmark.h>

#include "platform/app/App.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using platform::App;
using platform::Node;

class Ticker : public platform::Component {
 public:
  bool moves = false;  // also move the node a little each frame
  long ticks = 0;

 protected:
  void Update() override {
    ++ticks;
    if (moves) {
      Node& n = GetNode();
      platform::Vec2 p = n.AnchoredPosition();
      n.SetAnchoredPosition({p.x, p.y + (ticks % 2 ? 0.5f : -0.5f)});
    }
  }
};

// 13 holders with 30 chained cards each (403 nodes), and a HUD of 97 nodes: 500 in all.
void Build(App& app, bool updatersMove) {
  Node* stage = app.GetWorld().CreateNode("Stage");
  stage->AddComponent<platform::Canvas>();
  stage->AddComponent<platform::CanvasScaler>();
  std::vector<Node*> cards;
  for (int h = 0; h < 13; ++h) {
    Node* holder = stage->AddChild("Holder");
    holder->SetAnchoredPosition({float(-500 + h * 80), 600});
    holder->AddComponent<platform::Image>();
    Node* below = holder;
    for (int c = 0; c < 30; ++c) {
      Node* card = below->AddChild("Card");
      card->SetLocalPosition({0, -40});
      card->AddComponent<platform::Image>();
      cards.push_back(card);
      below = card;
    }
  }
  Node* hud = app.GetWorld().CreateNode("HUD");
  hud->AddComponent<platform::Canvas>()->SetSortingOrder(1);
  for (int i = 0; i < 96; ++i) {
    Node* n = hud->AddChild("Button");
    n->AddComponent<platform::Image>();
    if (i % 2) {
      n->AddComponent<platform::Button>();
      n->AddComponent<platform::Text>()->SetText("Label");
    }
  }
  // 100 updaters: one on every third card (at the top of its chain or deep in it).
  for (int i = 0; i < 100; ++i) cards.at(std::size_t(i) * 3)->AddComponent<Ticker>()->moves = updatersMove;
}

void BM_Frame(benchmark::State& state) {
  App app;
  Build(app, state.range(0) != 0);
  app.RunFrame(16667);
  for (auto _ : state) app.RunFrame(16667);
  state.SetLabel(state.range(0) ? "updaters move their nodes" : "updaters count");
}
BENCHMARK(BM_Frame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same frame followed by what a renderer will add: a walk of the whole tree in draw order
// reading every node's screen rectangle (the moved chains must be recomputed).
void BM_FrameAndTreeWalk(benchmark::State& state) {
  App app;
  Build(app, true);
  app.RunFrame(16667);
  float sum = 0;
  for (auto _ : state) {
    app.RunFrame(16667);
    app.GetWorld().ForEachNode([&](Node& n) { sum += n.WorldRect().x; });
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_FrameAndTreeWalk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
