// Golden screenshots: a few scenes at 540 × 960 drawn by the headless software renderer, whose pixels
// are the same on every run, compared by a hash of the pixels. A scene that no longer matches is
// written as PNG into the build folder (golden-failures/) for a look; it is written only then.
// After a deliberate change to the drawing, look at the written pictures and copy their new hashes here.
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/SoftwareRenderer.h"
#include "platform/ui/FadeGroup.h"
#include "tests/platform/render/RenderFixture.h"

namespace {

using namespace render_test;
using platform::Alignment;

// Scene functions fill a world of 540 × 960 with generated pictures, and the test draws each one
// with a new renderer and compares a hash of its pixels with the stored one. Since the hash takes
// in the whole frame, a change to any scene's layout, a helper picture or the drawing itself calls
// for new hashes. Card and PanelPicture feed several scenes, so editing either one changes more
// than one hash.
constexpr int kWidth = 540, kHeight = 960;

// A card-like picture: rounded transparent corners, a dark border, a diagonal gradient and a mark in
// the upper left, so squashing and mirroring show.
Bitmap Card(int w, int h, std::uint32_t tint) {
  Bitmap b(w, h);
  // The corner radius follows the width alone: 12 for a card 120 wide, 40 for the bar 400 wide.
  const int r = w / 10;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // dx and dy tell how far a pixel lies outside the inner rectangle, r in from each side; both
      // are 0 in the middle. Only near a corner are both above 0, so the circle test cuts nothing
      // from the straight edges. For r = 12, pixel (0, 0) gives 288, more than 144, and keeps the
      // bitmap's starting value.
      const int dx = std::max({r - x, x - (w - 1 - r), 0}), dy = std::max({r - y, y - (h - 1 - r), 0});
      if (dx * dx + dy * dy > r * r) continue;  // outside the rounded corner
      // The straight edges are 3 pixels wide, and the last term carries that width round the
      // corners as a ring between radius r - 3 and r.
      const bool border = x < 3 || y < 3 || x >= w - 3 || y >= h - 3 || dx * dx + dy * dy > (r - 3) * (r - 3);
      const bool mark = x > w / 8 && x < w / 3 && y > h / 10 && y < h / 4;
      std::uint32_t c = border ? 0xFF202020u : mark ? 0xFFC01020u : tint;
      if (!border && !mark) {
        // The shade grows from 0 at the top left to 39 at the bottom right of a 120 × 168 card.
        const int shade = (x + y) * 40 / (w + h);
        // Each channel is clamped at 0 before it is shifted into place, since a negative value
        // would spill into the other channels.
        c = 0xFF000000u | (std::max(0, int((tint >> 16) & 0xFF) - shade) << 16) |
            (std::max(0, int((tint >> 8) & 0xFF) - shade) << 8) | std::max(0, int(tint & 0xFF) - shade);
      }
      b.At(x, y) = c;
    }
  }
  return b;
}

// A 24 × 24 panel for nine-slice drawing: a light body, an 8-pixel rounded frame with a shadow edge.
Bitmap PanelPicture() {
  Bitmap b(24, 24);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) {
      // The distances are taken from the square 7 to 16, so the rounding lies wholly inside the
      // 8-pixel borders the scenes pass and is not stretched along with the middle.
      const int dx = std::max({7 - x, x - 16, 0}), dy = std::max({7 - y, y - 16, 0});
      const int d2 = dx * dx + dy * dy;
      if (d2 > 49) continue;
      // The body changes shade at row 12, within the middle slice of rows 8 to 15, so vertical
      // stretching shows in the picture.
      b.At(x, y) = d2 > 25 ? 0xFF3A4A6Au : (y < 12 ? 0xFFF4F6FAu : 0xFFE2E8F0u);
    }
  return b;
}

void Ground(World& world) { Block(Box(world, nullptr, "Ground", 0, 0, kWidth, kHeight), {0.1f, 0.35f, 0.2f, 1}); }

void FadeScene(World& world) {
  Ground(world);
  auto card = MakeSprite(Card(120, 168, 0xFFF0F0E8));
  // Each pair holds the outer and the inner group's alpha; the rows come out at 1, 0.6 and 0.3 in
  // total.
  const float alphas[3][2] = {{1, 1}, {0.6f, 1}, {0.6f, 0.5f}};
  for (int i = 0; i < 3; ++i) {
    Node* outer = Box(world, nullptr, "Outer" + std::to_string(i), 20, 40 + 300.0f * i, 500, 260);
    outer->AddComponent<platform::FadeGroup>()->SetAlpha(alphas[i][0]);
    Block(outer, {0.9f, 0.85f, 0.3f, 1});
    Node* inner = Box(world, outer, "Inner", 20, 20, 460, 220);
    inner->AddComponent<platform::FadeGroup>()->SetAlpha(alphas[i][1]);
    // The panel's own alpha of 0.7 multiplies with both groups, which makes 0.21 in the last row.
    Block(inner, {0.2f, 0.3f, 0.8f, 0.7f});
    for (int k = 0; k < 3; ++k) Picture(Box(world, inner, "Card", 20 + 150.0f * k, 30, 120, 168), card);
    Words(Box(world, inner, "Label", 0, 190, 460, 30),
          "alpha " + std::to_string(int(alphas[i][0] * alphas[i][1] * 100)), 22, {1, 1, 1, 1});
  }
}

void FlipScene(World& world) {
  Ground(world);
  auto card = MakeSprite(Card(120, 168, 0xFFF8F4E0));
  // Scale 0 is the sixth entry, so the right place in the middle row stays empty ground.
  const float scales[] = {1, 0.75f, 0.5f, 0.25f, 0.05f, 0, -0.25f, -0.5f, -1};
  for (int i = 0; i < 9; ++i) {
    Node* n = CentredBox(world, nullptr, "Card", 30 + 165.0f * float(i % 3), 40 + 300.0f * float(i / 3), 120, 168);
    Picture(n, card);
    n->SetLocalScale({scales[i], 1});
  }
}

void FillScene(World& world) {
  Ground(world);
  auto bar = MakeSprite(Card(400, 40, 0xFF40C0F0));
  auto panel = MakeSprite(PanelPicture(), 8, 8, 8, 8);
  const float fills[] = {0, 0.1f, 0.33f, 0.5f, 0.66f, 0.9f, 1};
  for (int i = 0; i < 7; ++i) {
    // Each fill takes 125 rows for a picture, a plain block and a nine-slice panel, so the three
    // ways of drawing share one fill amount. The seventh group ends at 905, inside the screen.
    const float y = 40 + 125.0f * i;
    Picture(Box(world, nullptr, "Bar", 70, y, 400, 40), bar)->SetFillAmount(fills[i]);
    Block(Box(world, nullptr, "Block", 70, y + 45, 400, 25), {0.95f, 0.6f, 0.2f, 1})->SetFillAmount(fills[i]);
    Picture(Box(world, nullptr, "Panel", 70, y + 75, 400, 40), panel)->SetFillAmount(fills[i]);
  }
}

void NineSliceScene(World& world) {
  Ground(world);
  auto panel = MakeSprite(PanelPicture(), 8, 8, 8, 8);
  // 16 × 16 is exactly two 8-pixel corners each way, while 10 × 60 is too narrow for them and has
  // to shrink them.
  const float sizes[][2] = {{500, 300}, {240, 120}, {240, 60}, {100, 100}, {40, 40}, {16, 16}, {10, 60}};
  float x = 20, y = 20;
  for (const auto& s : sizes) {
    // A panel that would pass the right margin starts a new row. The rows begin at 20, 340 and
    // 660, and the step of 320 clears the tallest panel, which is 300 high.
    if (x + s[0] > kWidth - 20) {
      x = 20;
      y += 320;
    }
    Picture(Box(world, nullptr, "Panel", x, y, s[0], s[1]), panel, {1, 1, 1, 1});
    x += s[0] + 20;
  }
  Picture(Box(world, nullptr, "Tinted", 20, 800, 500, 120), panel, {1.0f, 0.7f, 0.4f, 0.8f});
}

void TextScene(World& world) {
  Ground(world);
  const Alignment aligns[] = {Alignment::UpperLeft, Alignment::MiddleCenter, Alignment::LowerRight};
  for (int i = 0; i < 3; ++i) {
    Node* box = Box(world, nullptr, "Box", 20, 20 + 150.0f * i, 500, 130);
    // The translucent box marks the text's rectangle, so the alignment can be judged by eye in a
    // written picture.
    Block(box, {0, 0, 0, 0.3f});
    Words(Box(world, box, "Text", 0, 0, 500, 130), "Time:01:15", 36 + 12.0f * i, {1, 1, 1, 1}, aligns[i]);
  }
  Words(Box(world, nullptr, "Wrapped", 20, 480, 300, 200), "Every card is face up: finish the game?", 30,
        {1, 0.9f, 0.5f, 1});
  Words(Box(world, nullptr, "Lines", 320, 480, 200, 200), "Daily\nChallenge", 30, {0.7f, 0.9f, 1, 1},
        Alignment::MiddleRight);
  Words(Box(world, nullptr, "Bold", 20, 700, 500, 80), "Score:-120", 52, {0.95f, 0.3f, 0.3f, 0.8f})
      ->SetFont("DejaVuSans-Bold");
  Node* squashed = CentredBox(world, nullptr, "Squashed", 20, 800, 500, 120);
  Words(squashed, "K", 100, {1, 1, 1, 1});
  // The text is narrowed by the node's scale and not by a smaller font, so it keeps its full
  // height.
  squashed->SetLocalScale({0.5f, 1});
}

TEST(GoldenScreenshots, ScenesDrawTheSamePixelsAsBefore) {
  struct Case {
    const char* name;
    std::function<void(World&)> build;
    const char* hash;
  };
  const Case cases[] = {
      {"fade-groups", FadeScene, "468f6cf6d4f76ce4"}, {"flip-scale", FlipScene, "1c5a9e985b998cc4"},
      {"fill-amount", FillScene, "3e3181f984228513"}, {"nine-slice", NineSliceScene, "88e0801ca37169f6"},
      {"texts", TextScene, "405c817bb35bfa69"},
  };
  const std::filesystem::path failures = std::filesystem::path(GOLDEN_OUTPUT_DIR) / "golden-failures";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto world = MakeWorld(kWidth, kHeight);
    c.build(*world);
    platform::SoftwareRenderer renderer;
    Bitmap frame = renderer.Capture(*world);
    ASSERT_EQ(frame.width, kWidth);
    const std::string hash = PixelHash(frame);
    // A mismatch is reported without ending the test, so one run gives the new hash and picture of
    // every scene that changed.
    if (hash != c.hash) {
      const auto file = failures / (std::string(c.name) + ".png");
      platform::PngFile::Write(frame, file);
      ADD_FAILURE() << "scene '" << c.name << "' hashes to " << hash << ", expected " << c.hash
                    << "; its picture is in " << file;
    }
  }
}

}  // namespace
