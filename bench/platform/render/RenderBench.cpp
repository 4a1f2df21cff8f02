// Cost of drawing at 1080×1920 in SDL's software renderer: a whole table frame (a background and 60
// cards, flat or built from their layers, with a few texts), the frame of a card being dragged and of
// a card in mid-flip (drawn incrementally: only the changed regions), a frame skipped because nothing
// changed, a text from the cache against one rasterised anew, and resizing a background once for a
// picture drawn at another size.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>

#include "art/ArtGalleryScene.h"
#include "art/ArtGenerator.h"
#include "art/ArtNames.h"
#include "art/FaceComposer.h"
#include "platform/render/BitmapScaler.h"
#include "platform/render/SceneDrawer.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/render/TextTextures.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using platform::Node;
using platform::World;

const platform::ArtCatalogue& Art() {
  static const platform::ArtCatalogue art = solitaire::ArtGenerator::Generate(
      platform::ArtSizeClass::ForScreen(1080, 1920),
      solitaire::ArtGenerator::kFaces | solitaire::ArtGenerator::kBacks | solitaire::ArtGenerator::kBackgrounds);
  return art;
}

platform::SpriteRef Flat(platform::Bitmap bitmap) {
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->bitmap = std::make_shared<const platform::Bitmap>(std::move(bitmap));
  return sprite;
}

Node* Place(World& world, Node* parent, float x, float y, float w, float h) {
  Node* node = world.CreateNode("n", parent);
  node->SetAnchors({0, 1}, {0, 1});
  node->SetPivot({0.5f, 0.5f});
  node->SetAnchoredPosition({x + w / 2, -(y + h / 2)});
  node->SetSizeDelta({w, h});
  return node;
}

// A table: the background, 60 cards in seven fanned piles and a stock, and three counter texts.
// Layered cards are built from their face set's layers as the card objects build them.
struct Table {
  World world;
  std::vector<Node*> cards;

  explicit Table(bool layered) {
    const auto& art = Art();
    world.SetScreenSize({1080, 1920});
    Node* ground = Place(world, nullptr, 0, 0, 1080, 1920);
    ground->AddComponent<platform::Image>()->SetSprite(art.Find(solitaire::ArtNames::Background(true, 0)));
    const auto& set = art.FaceSets()[1];
    const float cw = float(set.cardWidth), ch = float(set.cardHeight);
    std::vector<platform::SpriteRef> faces;
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 0; rank < 13; ++rank) faces.push_back(Flat(solitaire::FaceComposer::Compose(art, 1, suit, rank)));
    auto back = art.Find(solitaire::ArtNames::Back(0));
    int n = 0;
    for (int pile = 0; pile < 7; ++pile) {
      for (int k = 0; k < 8 && n < 56; ++k, ++n) {
        const float x = 8 + pile * (cw + 8), y = 420 + k * 48.0f;
        if (layered && k >= pile) {
          Node* holder = Place(world, ground, x, y, cw, ch);
          solitaire::ArtGalleryScene::BuildFace(holder, art, 1, n % 4, n % 13, 0, 0);
          cards.push_back(holder);
        } else {
          Node* card = Place(world, ground, x, y, cw, ch);
          card->AddComponent<platform::Image>()->SetSprite(k >= pile ? faces[std::size_t(n % 52)] : back);
          cards.push_back(card);
        }
      }
    }
    for (int k = 0; k < 4; ++k) {
      Node* card = Place(world, ground, 8 + k * 10.0f, 200, cw, ch);
      card->AddComponent<platform::Image>()->SetSprite(back);
      cards.push_back(card);
    }
    const char* counters[] = {"Moves:42", "Time:03:07", "Score:1250"};
    for (int i = 0; i < 3; ++i) {
      auto* text = Place(world, ground, 20 + i * 350.0f, 40, 330, 80)->AddComponent<platform::Text>();
      text->SetText(counters[i]);
      text->SetFontSize(44);
      text->SetColor({1, 1, 1, 1});
    }
  }
};

// An off-screen target with a drawer of its own, to draw whole frames.
struct Target {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  std::unique_ptr<platform::SceneDrawer> drawer = std::make_unique<platform::SceneDrawer>(renderer);
  ~Target() {
    drawer.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

void FrameWhole(benchmark::State& state) {
  Table table(state.range(0) != 0);
  Target target;
  target.drawer->Draw(table.world, 1080, 1920);  // uploads the textures once, as the first frame of a game does
  for (auto _ : state) {
    target.drawer->Draw(table.world, 1080, 1920);
    SDL_RenderFlush(target.renderer);
  }
  state.counters["imagesPerFrame"] = double(target.drawer->Stats().imagesDrawn) /
                                     double(std::max<std::int64_t>(1, target.drawer->Stats().framesDrawn));
}
BENCHMARK(FrameWhole)->ArgName("layered")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void FrameDraggingACard(benchmark::State& state) {
  Table table(state.range(0) != 0);
  platform::SoftwareRenderer renderer(platform::SoftwareRenderer::Mode::EveryFrame);
  renderer.Render(table.world);
  Node* moving = table.cards.back();
  float x = 0;
  for (auto _ : state) {
    // A card dragged a little each frame: the regions it left and entered are drawn again.
    x = x > 600 ? 0 : x + 1;
    moving->SetAnchoredPosition({200 + x, -300 - x / 2});
    renderer.Render(table.world);
  }
  state.counters["pixelsPerFrame"] =
      double(renderer.Stats().pixelsDrawn) / double(std::max<std::int64_t>(1, renderer.Stats().framesDrawn));
}
BENCHMARK(FrameDraggingACard)->ArgName("layered")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void FrameUnchanged(benchmark::State& state) {
  Table table(false);
  platform::SoftwareRenderer renderer(platform::SoftwareRenderer::Mode::EveryFrame);
  renderer.Render(table.world);
  for (auto _ : state) renderer.Render(table.world);  // nothing changed: nothing is drawn
}
BENCHMARK(FrameUnchanged)->Unit(benchmark::kMicrosecond);

void FrameWithFlip(benchmark::State& state) {
  Table table(false);
  platform::SoftwareRenderer renderer(platform::SoftwareRenderer::Mode::EveryFrame);
  renderer.Render(table.world);
  Node* card = table.cards[30];
  int step = 0;
  for (auto _ : state) {
    // One card turning over: its horizontal scale sweeps 1 .. 0 .. 1.
    const float s = float(std::abs((step++ % 40) - 20)) / 20.0f;
    card->SetLocalScale({s, 1});
    renderer.Render(table.world);
  }
  state.counters["resizedCopies"] = double(renderer.Stats().scaledCopies);
  state.counters["pixelsPerFrame"] =
      double(renderer.Stats().pixelsDrawn) / double(std::max<std::int64_t>(1, renderer.Stats().framesDrawn));
}
BENCHMARK(FrameWithFlip)->Unit(benchmark::kMillisecond);

// The text cache over a software renderer of its own.
struct TextBench {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  platform::DrawStats stats;
  platform::FontLibrary fonts;
  std::unique_ptr<platform::TextTextures> texts = std::make_unique<platform::TextTextures>(renderer, fonts, stats);
  ~TextBench() {
    texts.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

void TextCacheHit(benchmark::State& state) {
  TextBench bench;
  platform::TextTextures::Request request{"Time:03:07", "", 44, 0xFFFFFF, 330, 1};
  bench.texts->Get(request);
  for (auto _ : state) benchmark::DoNotOptimize(bench.texts->Get(request));
}
BENCHMARK(TextCacheHit);

void TextCacheMiss(benchmark::State& state) {
  TextBench bench;
  platform::TextTextures::Request request{"", "", 44, 0xFFFFFF, 330, 1};
  int n = 0;
  for (auto _ : state) {
    request.text = "Time:" + std::to_string(n++);  // a new string every time, as a clock's second
    benchmark::DoNotOptimize(bench.texts->Get(request));
    if (n % 64 == 0) bench.texts->Clear();
  }
}
BENCHMARK(TextCacheMiss)->Unit(benchmark::kMicrosecond);

void ResizeBackground(benchmark::State& state) {
  const auto& background = *Art().Find(solitaire::ArtNames::Background(true, 0))->bitmap;
  for (auto _ : state) benchmark::DoNotOptimize(platform::BitmapScaler::Resize(background, 540, 960));
}
BENCHMARK(ResizeBackground)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
