// Frames drawn incrementally (only the regions that changed) have exactly the pixels of frames drawn
// whole, whatever changed; and a small change draws a small part of the screen.
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/SoftwareRenderer.h"
#include "platform/ui/FadeGroup.h"
#include "tests/platform/render/RenderFixture.h"

namespace {

using namespace render_test;
using platform::SoftwareRenderer;

// A picture with a diagonal gradient, rounded transparent corners and a dark frame.
Bitmap Card(int w, int h, int hue) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // cx and cy measure how far a pixel lies outside the centres of the corner circles, and are
      // 0 between them. With w = 100, both x = 0 and x = 99 give 6. Pixel (1, 1) gives 25 + 25 =
      // 50 and is left out, while (2, 2) gives 16 + 16 = 32 and is drawn.
      const int cx = std::max({6 - x, x - (w - 7), 0}), cy = std::max({6 - y, y - (h - 7), 0});
      if (cx * cx + cy * cy > 36) continue;
      const bool frame = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
      // Each channel is masked so that it wraps instead of spilling into the next one: at y = 139
      // the green value 278 becomes 22.
      b.At(x, y) = frame ? 0xFF202020u
                         : 0xFF000000u | std::uint32_t((hue + x) & 0xFF) << 16 | std::uint32_t((y * 2) & 0xFF) << 8 |
                               std::uint32_t((x + y) & 0xFF);
    }
  return b;
}

Bitmap Gradient(int w, int h) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.At(x, y) = 0xFF000000u | std::uint32_t(x * 255 / w) << 8 | std::uint32_t(y * 255 / h);
  return b;
}

TEST(IncrementalFrames, HaveThePixelsOfWholeFrames) {
  auto world = MakeWorld(540, 960);
  // The ground varies in both directions, so a region drawn again from the wrong place shows up as
  // differing pixels.
  Picture(Box(*world, nullptr, "Ground", 0, 0, 540, 960), MakeSprite(Gradient(540, 960)));
  auto card = MakeSprite(Card(100, 140, 40));
  // The slices of 10 pixels take in the 2-pixel frame and the 6-pixel corner rounding, leaving a
  // plain 10 × 10 middle to stretch.
  auto panelPicture = MakeSprite(Card(30, 30, 200), 10, 10, 10, 10);
  std::vector<Node*> cards;
  for (int i = 0; i < 6; ++i) {
    // Cards 100 wide stand 85 apart, so neighbours overlap by 15 and redrawing one involves the
    // next. Card 5 spans 445 to 545 and runs past the right edge of the 540-pixel screen.
    Node* c = CentredBox(*world, nullptr, "Card" + std::to_string(i), 20 + 85.0f * i, 300 + 30.0f * i, 100, 140);
    Picture(c, card, {1, 1, 1, i == 5 ? 0.7f : 1.0f});
    cards.push_back(c);
  }
  Node* panel = Box(*world, nullptr, "Panel", 60, 620, 420, 200);
  auto* fade = panel->AddComponent<platform::FadeGroup>();
  Picture(panel, panelPicture);
  platform::Text* label = Words(Box(*world, panel, "Label", 0, 0, 420, 120), "Moves:12", 40, {1, 1, 1, 1});
  platform::Image* bar = Picture(Box(*world, panel, "Bar", 20, 140, 380, 40), panelPicture);
  Picture(Box(*world, nullptr, "Shrunk", 400, 40, 120, 120), MakeSprite(Gradient(300, 300)));

  SoftwareRenderer incremental(SoftwareRenderer::Mode::EveryFrame);
  incremental.Render(*world);

  struct Step {
    const char* change;
    std::function<void()> apply;
    double maxShare;  // most of the screen it may draw again
    bool textsOnly;   // nothing changed but the strings of texts (the window loop sleeps on at once)
  };
  // The steps run in order on one world and one incremental renderer, so each starts from what the
  // earlier ones left behind.
  const Step steps[] = {
      {"a card moves a little",
       [&] {
         cards[2]->SetAnchoredPosition(cards[2]->AnchoredPosition() + Vec2{13, -7});
       },
       0.15, false},
      // The text lies on the panel's stretched middle, composed once at its size: only the text is drawn again.
      {"the text changes", [&] { label->SetText("Moves:13"); }, 0.15, true},
      {"a card is squashed in its flip",
       [&] {
         // The scale acts about the card's centre: 100 pixels shrink to 40, and the uncovered
         // strips on both sides must be drawn again too.
         cards[1]->SetLocalScale({0.4f, 1});
       },
       0.1, false},
      {"and turned over, mirrored",
       [&] {
         cards[1]->SetLocalScale({-0.7f, 1});
       },
       0.1, false},
      {"a card is hidden", [&] { cards[4]->SetActive(false); }, 0.1, false},
      {"a nine-slice bar fills a third", [&] { bar->SetFillAmount(0.33f); }, 0.2, false},
      {"the panel fades, its text with it", [&] { fade->SetAlpha(0.5f); }, 0.3, false},
      {"a card comes to the front", [&] { cards[0]->SetAsLastSibling(); }, 1.0, false},
      {"nothing visible", [&] { world->MarkVisualChange(); }, 0.0, false},
      {"the text's colour",
       [&] {
         label->SetColor({1, 0.8f, 0.2f, 1});
       },
       0.15, false},
      {"two far apart changes",
       [&] {
         cards[5]->SetAnchoredPosition(cards[5]->AnchoredPosition() + Vec2{-40, 0});
         label->SetText("Moves:14");
       },
       0.3, false},
      {"the text alone fades (a blink)",
       [&] {
         label->SetColor({1, 0.8f, 0.2f, 0.5f});
       },
       0.15, false},
      {"the text again, alone", [&] { label->SetText("Moves:15"); }, 0.15, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.change);
    // pixelsDrawn is a running total, so only its growth over this step counts.
    const std::int64_t before = incremental.Stats().pixelsDrawn;
    s.apply();
    Bitmap partly = incremental.Capture(*world);
    // A renderer made anew for each step has no earlier frame to build on, which makes its picture
    // the reference.
    SoftwareRenderer whole;
    Bitmap fresh = whole.Capture(*world);
    ASSERT_EQ(partly.pixels.size(), fresh.pixels.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < fresh.pixels.size(); ++i) differing += partly.pixels[i] != fresh.pixels[i];
    EXPECT_EQ(differing, 0u) << "pixels that differ from a whole frame";
    EXPECT_LE(double(incremental.Stats().pixelsDrawn - before), s.maxShare * 540 * 960) << "drawn again";
    // The flag describes the latest frame only: it must be false after a colour or alpha change
    // and true again when just a string changes.
    EXPECT_EQ(incremental.TextsOnlyChanged(), s.textsOnly);
  }
}

}  // namespace
