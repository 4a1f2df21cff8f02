// Texts: rasterised once per string, font, size and colour and drawn from the cache after that;
// placed by their alignment; wrapped to their box; fonts that cannot be opened fall back.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/render/SoftwareRenderer.h"
#include "tests/platform/render/RenderFixture.h"

namespace {

using namespace render_test;
using platform::Alignment;
using platform::SoftwareRenderer;

// Inked counts each pixel that is not exactly this value as ink, however dark it is.
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr Color kWhite{1, 1, 1, 1};

TEST(TextCache, ATextDrawnTwiceIsRenderedOnce) {
  auto world = MakeWorld(400, 200);
  // Both texts agree in string, font, size and colour, so they share one cache entry.
  platform::Text* a = Words(Box(*world, nullptr, "A", 0, 0, 400, 100), "Moves:12", 32, kWhite);
  platform::Text* b = Words(Box(*world, nullptr, "B", 0, 100, 400, 100), "Moves:12", 32, kWhite);
  SoftwareRenderer renderer(SoftwareRenderer::Mode::EveryFrame);
  renderer.Render(*world);
  EXPECT_EQ(renderer.Stats().textsDrawn, 2);
  EXPECT_EQ(renderer.Stats().textRenders, 1) << "the second node uses the first one's texture";

  struct Step {
    const char* change;
    std::function<void()> apply;
    // A running total, not the number added by the step: it stays the same when the cache already
    // has the texture.
    std::int64_t renders;  // total after the change
  };
  const Step steps[] = {
      {"nothing: the next frame draws from the cache", [&] { world->MarkVisualChange(); }, 1},
      {"another alpha only: the same texture, faded",
       [&] {
         // Alpha is applied when the texture is drawn and is no part of what tells cached textures
         // apart.
         a->SetColor({1, 1, 1, 0.5f});
       },
       1},
      {"another colour",
       [&] {
         // Only the first text turns red; the second still uses the white texture, so the total
         // rises by one.
         a->SetColor({1, 0, 0, 1});
       },
       2},
      {"another size", [&] { b->SetFontSize(20); }, 3},
      {"another string", [&] { b->SetText("Moves:13"); }, 4},
      {"back to an earlier string and size: still cached",
       [&] {
         // No text has used the white 32-pixel "Moves:12" since the size step two frames earlier,
         // so this also shows that an entry outlives a few frames without use.
         b->SetText("Moves:12");
         b->SetFontSize(32);
       },
       4},
      {"another font", [&] { a->SetFont("DejaVuSans-Bold"); }, 5},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.change);
    s.apply();
    renderer.Render(*world);
    EXPECT_EQ(renderer.Stats().textRenders, s.renders);
  }
}

TEST(TextCache, TextsNoLongerShownAreFreed) {
  auto world = MakeWorld(300, 100);
  platform::Text* clock = Words(Box(*world, nullptr, "Clock", 0, 0, 300, 100), "", 30, kWhite);
  SoftwareRenderer renderer(SoftwareRenderer::Mode::EveryFrame);
  // Each second gives a string never seen before, so all 400 must be rendered. With fewer than 100
  // textures left at the end, at least 301 have been freed along the way.
  for (int second = 0; second < 400; ++second) {
    clock->SetText("Time:" + std::to_string(second));
    renderer.Render(*world);
  }
  EXPECT_EQ(renderer.Stats().textRenders, 400);
  EXPECT_LT(renderer.CachedTextures(), 100u) << "a clock changing every second leaves no trail of textures";
}

TEST(TextLayout, AlignmentPlacesTheTextInItsRectangle) {
  struct Case {
    Alignment align;
    float across, down;  // where the text's centre should be, as fractions of the box
  };
  const Case cases[] = {{Alignment::UpperLeft, 0, 0},
                        {Alignment::MiddleCenter, 0.5f, 0.5f},
                        {Alignment::LowerRight, 1, 1},
                        {Alignment::MiddleLeft, 0, 0.5f},
                        {Alignment::UpperCenter, 0.5f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.align));
    auto world = MakeWorld(500, 300);
    Words(Box(*world, nullptr, "Label", 50, 50, 400, 200), "Score:120", 40, kWhite, c.align);
    SoftwareRenderer renderer;
    Bitmap frame = renderer.Capture(*world);
    Box4 ink = Inked(frame, kBlack);
    // With no ink at all, Inked returns x0 = 500 and x1 = -1. Stopping here keeps the sizes below
    // from being worked out from that.
    ASSERT_LE(ink.x0, ink.x1) << "something was drawn";
    const float w = float(ink.x1 - ink.x0 + 1), h = float(ink.y1 - ink.y0 + 1);
    EXPECT_GT(w, 120) << "a 40-pixel font";
    EXPECT_LT(w, 260);
    // The inked box lies where the alignment says, within the line's padding.
    const float cx = float(ink.x0) + w / 2, cy = float(ink.y0) + h / 2;
    // The room left over in the box, 400 - w, is shared out by the fraction. For ink 200 wide the
    // centre is expected at 150, 250 or 350 for 0, 0.5 and 1.
    EXPECT_NEAR(cx, 50 + w / 2 + c.across * (400 - w), 6);
    // Down the box the tolerance is wider, because the ink of "Score:120" has no descenders and so
    // does not sit in the middle of its line.
    EXPECT_NEAR(cy, 50 + h / 2 + c.down * (200 - h), 14);
    EXPECT_GE(ink.x0, 50);
    EXPECT_LE(ink.x1, 450);
  }
}

TEST(TextLayout, ATextWiderThanItsBoxWrapsAtWordsAndNewlinesAlwaysBreak) {
  auto world = MakeWorld(600, 400);
  Node* box = Box(*world, nullptr, "Box", 0, 0, 600, 400);
  platform::Text* t = Words(box, "Every card is face up", 40, kWhite);
  SoftwareRenderer renderer;
  // The height of one line is measured before the box is narrowed, so the checks below compare
  // against it and do not depend on the font's exact metrics.
  const int oneLine = [&] {
    Box4 ink = Inked(renderer.Capture(*world), kBlack);
    return ink.y1 - ink.y0 + 1;
  }();
  // The pivot is the top-left corner, so the new size moves only the right edge.
  box->SetSizeDelta({220, 400});
  Box4 wrapped = Inked(renderer.Capture(*world), kBlack);
  EXPECT_GT(wrapped.y1 - wrapped.y0 + 1, 2 * oneLine) << "three lines or more in a narrow box";
  EXPECT_LE(wrapped.x1 - wrapped.x0 + 1, 220);

  // The box is wide again, so only the newline can break this text.
  box->SetSizeDelta({600, 400});
  t->SetText("Daily\nChallenge");
  Box4 broken = Inked(renderer.Capture(*world), kBlack);
  EXPECT_GT(broken.y1 - broken.y0 + 1, oneLine + oneLine / 2) << "two lines";
}

TEST(TextLayout, AnUnknownFontFallsBackToTheDefaultWithOneWarning) {
  // The capture starts before the texts and the renderer exist, so a warning is caught whichever
  // of them causes it.
  platform::LogCapture log;
  auto world = MakeWorld(300, 100);
  Words(Box(*world, nullptr, "A", 0, 0, 300, 50), "Hint", 30, kWhite)->SetFont("NoSuchFont");
  // A different string with the same missing font cannot come from the text cache, so it needs the
  // font again and must still add no second warning.
  Words(Box(*world, nullptr, "B", 0, 50, 300, 50), "Undo", 30, kWhite)->SetFont("NoSuchFont");
  SoftwareRenderer renderer;
  Bitmap frame = renderer.Capture(*world);
  EXPECT_LE(Inked(frame, kBlack, 0, 0, 300, 50).x0, 300) << "drawn in the default font";
  EXPECT_LE(Inked(frame, kBlack, 0, 50, 300, 50).x0, 300);
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "NoSuchFont.ttf"));
}

}  // namespace
