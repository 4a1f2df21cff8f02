// The art following the screen. A resize through the headless driver (the path a window's resize
// takes) draws the art again once the size has settled, and the next frame shows the new pictures
// 1:1; a resize that keeps the size class draws nothing. The renderer's texture cache replaces what
// it uploaded of a refreshed sprite and frees the old texture.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "art/ArtGenerator.h"
#include "art/ArtGeneratorSource.h"
#include "art/ArtNames.h"
#include "art/FaceComposer.h"
#include "platform/app/App.h"
#include "platform/art/ArtCatalogue.h"
#include "platform/art/ArtRefresher.h"
#include "platform/headless/Driver.h"
#include "platform/headless/HeadlessLoop.h"
#include "tests/platform/render/RenderFixture.h"

namespace {

using namespace render_test;
using platform::ArtCatalogue;
using platform::ArtRefresher;
using platform::ArtSizeClass;
using platform::SoftwareRenderer;
using solitaire::ArtGenerator;
using solitaire::ArtNames;

// A table-like scene over art drawn for 270 × 480: a background over the whole screen and a card
// face composed from the art, driven by script lines as a test program would.
struct RefreshScene {
  platform::App app;
  std::shared_ptr<const ArtCatalogue> art;
  SoftwareRenderer* renderer = nullptr;
  platform::HeadlessLoop loop{app};
  std::ostringstream out, err;
  platform::Driver driver{app, loop, out, err};
  platform::Image* ground = nullptr;
  platform::Image* card = nullptr;

  RefreshScene() {
    app.GetScreen().SetSize(270, 480);
    art = std::make_shared<const ArtCatalogue>(ArtGenerator::Generate(ArtSizeClass::ForScreen(270, 480)));
    app.GetResources().Register<ArtCatalogue>(std::string(ArtRefresher::kResourceName), art);
    // As the app's start-up does: the art follows the screen, drawn by the game's art.
    ArtRefresher::Install(app, std::make_shared<const solitaire::ArtGeneratorSource>());
    auto owned = std::make_unique<SoftwareRenderer>();
    renderer = owned.get();
    app.SetRenderer(std::move(owned));
    World& world = app.GetWorld();
    Node* groundNode = world.CreateNode("Ground");
    groundNode->SetAnchors({0, 0}, {1, 1});
    groundNode->SetSizeDelta({0, 0});
    ground = Picture(groundNode, art->Find(ArtNames::Background(true, 0)));
    const ArtSizeClass& size = art->Size();
    auto face = [](const ArtCatalogue& a) { return solitaire::FaceComposer::Compose(a, 1, 2, 11); };
    card = Picture(Box(world, nullptr, "Card", 10, 10, float(size.cardWidth), float(size.cardHeight)),
                   art->Derive("card", face));
  }

  void Run(const std::string& script) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
      ASSERT_EQ(driver.Execute(line), platform::Driver::Outcome::Continue) << line << ": " << err.str();
  }
  ArtRefresher* Refresher() { return app.Instances().Find<ArtRefresher>(); }
};

TEST(ArtFollowsTheScreen, ADraggedResizeDrawsTheArtAgainOnceItHasSettled) {
  RefreshScene s;
  const platform::SpriteRef groundSprite = s.ground->GetSprite(), cardSprite = s.card->GetSprite();
  s.Run("resize 300 520\nwait 0.2\nresize 360 640\nwait 0.2");
  ASSERT_NE(s.Refresher(), nullptr);
  EXPECT_EQ(s.Refresher()->Refreshes(), 0) << "the size has not settled yet";
  EXPECT_TRUE(s.Refresher()->Pending());

  s.Run("wait 0.2");
  const ArtSizeClass now = ArtSizeClass::ForScreen(360, 640);
  EXPECT_EQ(s.Refresher()->Refreshes(), 1);
  EXPECT_FALSE(s.Refresher()->Pending());
  EXPECT_EQ(s.art->Size(), now);
  // The images hold the same sprites, now with pictures of the new class.
  ASSERT_EQ(s.ground->GetSprite(), groundSprite);
  ASSERT_EQ(s.card->GetSprite(), cardSprite);
  const Bitmap& ground = *groundSprite->bitmap;
  EXPECT_EQ(ground.width, 360);
  EXPECT_EQ(ground.height, 640);
  EXPECT_EQ(cardSprite->bitmap->width, now.cardWidth);
  EXPECT_EQ(cardSprite->bitmap->height, now.cardHeight);

  // Drawn 1:1: below the card the frame is the new background pixel for pixel (a resized copy of
  // the old one would not be).
  const Bitmap frame = s.renderer->Capture(s.app.GetWorld());
  ASSERT_EQ(frame.width, 360);
  ASSERT_EQ(frame.height, 640);
  int differing = 0;
  for (int y = 320; y < 640; ++y)
    for (int x = 0; x < 360; ++x) differing += frame.At(x, y) != ground.At(x, y);
  EXPECT_EQ(differing, 0);

  s.Run("wait 1");
  EXPECT_EQ(s.Refresher()->Refreshes(), 1) << "once";
}

TEST(ArtFollowsTheScreen, ResizesThatKeepThePicturesDrawNothing) {
  struct Case {
    const char* what;
    const char* script;
    int width, height;  // the screen afterwards
  };
  const Case cases[] = {
      {"the same size", "resize 270 480\nwait 0.5", 270, 480},
      {"a size and back before it settled", "resize 400 700\nwait 0.1\nresize 270 480\nwait 0.5", 270, 480},
      {"a rotation: both orientations are drawn already", "resize 480 270\nwait 0.5", 480, 270},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RefreshScene s;
    const auto before = s.ground->GetSprite()->bitmap;
    s.Run(c.script);
    ASSERT_NE(s.Refresher(), nullptr);
    EXPECT_EQ(s.Refresher()->Refreshes(), 0);
    EXPECT_EQ(s.art->Generation(), 0u);
    EXPECT_EQ(s.ground->GetSprite()->bitmap, before);
    EXPECT_EQ(s.art->Size(), ArtSizeClass::ForScreen(c.width, c.height));
  }
}

Bitmap Stripes(int w, int h, std::uint32_t a, std::uint32_t b) {
  Bitmap bitmap(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) bitmap.At(x, y) = ((x / 4 + y / 3) % 2) ? a : b;
  return bitmap;
}

TEST(ArtFollowsTheScreen, ARefreshedSpriteReplacesItsTextureAndFreesTheOldOne) {
  auto world = MakeWorld(200, 200);
  ArtCatalogue art;
  art.Add("tile", Stripes(100, 100, 0xFF2060A0u, 0xFFE0C040u));
  art.Add("plain", Bitmap(50, 50, 0xFF808080u));
  Picture(Box(*world, nullptr, "Tile", 0, 0, 100, 100), art.Find("tile"));
  Picture(Box(*world, nullptr, "Plain", 120, 120, 50, 50), art.Find("plain"));
  SoftwareRenderer renderer(SoftwareRenderer::Mode::EveryFrame);
  ASSERT_TRUE(renderer.Render(*world));
  const std::size_t cached = renderer.CachedTextures();
  const std::int64_t uploads = renderer.Stats().textureUploads;

  ArtCatalogue fresh;
  const Bitmap redrawn = Stripes(100, 100, 0xFF102030u, 0xFFF0F0F0u);
  fresh.Add("tile", redrawn);
  art.Refresh(std::move(fresh));
  world->MarkVisualChange();  // as the refresher does
  ASSERT_TRUE(renderer.Render(*world));

  EXPECT_EQ(renderer.Stats().textureUploads, uploads + 1) << "only the refreshed picture is uploaded again";
  EXPECT_EQ(renderer.CachedTextures(), cached) << "the old texture is freed";
  const Bitmap frame = renderer.Capture(*world);
  int differing = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) differing += frame.At(x, y) != redrawn.At(x, y);
  EXPECT_EQ(differing, 0);
}

}  // namespace
