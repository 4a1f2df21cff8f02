// Resized copies: shrinking averages what each pixel covers, enlarging blends neighbours, and
// transparent pixels never lend their colour to the edges.
#include <gtest/gtest.h>

#include "platform/render/BitmapScaler.h"
#include "tests/platform/render/RenderFixture.h"

namespace {

using platform::Bitmap;
using platform::BitmapScaler;
using render_test::Blue;
using render_test::Green;
using render_test::Red;

TEST(BitmapScaler, ShrinkingAveragesTheCoveredArea) {
  struct Case {
    int from, to;
  };
  for (const Case& c : {Case{200, 100}, Case{300, 100}, Case{210, 70}, Case{101, 40}}) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    Bitmap checker(c.from, c.from);
    for (int y = 0; y < c.from; ++y)
      for (int x = 0; x < c.from; ++x) checker.At(x, y) = (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000;
    Bitmap small = BitmapScaler::Resize(checker, c.to, c.to);
    ASSERT_EQ(small.width, c.to);
    ASSERT_EQ(small.height, c.to);
    for (int y = 1; y < c.to - 1; y += 7)
      for (int x = 1; x < c.to - 1; x += 5) {
        EXPECT_NEAR(Red(small.At(x, y)), 128, 16) << x << "," << y;
        EXPECT_EQ(small.At(x, y) >> 24, 0xFFu);
      }
  }
}

TEST(BitmapScaler, FlatColoursStayExactAndEdgesStayWhereTheyWere) {
  // Left half red, right half blue, enlarged 3 times and shrunk by 4.
  Bitmap halves = render_test::Halves(40, 20, 0xFFFF0000, 0xFF0000FF);
  Bitmap big = BitmapScaler::Resize(halves, 120, 60);
  EXPECT_EQ(big.At(10, 30), 0xFFFF0000u);
  EXPECT_EQ(big.At(110, 30), 0xFF0000FFu);
  EXPECT_EQ(big.At(57, 30), 0xFFFF0000u);
  EXPECT_EQ(big.At(62, 30), 0xFF0000FFu);
  Bitmap small = BitmapScaler::Resize(halves, 10, 5);
  EXPECT_EQ(small.At(4, 2), 0xFFFF0000u);
  EXPECT_EQ(small.At(5, 2), 0xFF0000FFu);
}

TEST(BitmapScaler, TransparentPixelsLendNoColour) {
  // Opaque white next to fully transparent green: the blend may only fade the white.
  Bitmap edge(4, 1);
  edge.At(0, 0) = edge.At(1, 0) = 0xFFFFFFFF;
  edge.At(2, 0) = edge.At(3, 0) = 0x0000FF00;
  for (int to : {1, 2, 3, 7, 13}) {
    SCOPED_TRACE(to);
    Bitmap out = BitmapScaler::Resize(edge, to, 1);
    for (int x = 0; x < to; ++x) {
      const std::uint32_t p = out.At(x, 0);
      if ((p >> 24) == 0) continue;
      EXPECT_EQ(Red(p), 255) << x;
      EXPECT_EQ(Green(p), 255) << x;
      EXPECT_EQ(Blue(p), 255) << x;
    }
  }
  EXPECT_EQ(BitmapScaler::Resize(edge, 1, 1).At(0, 0) >> 24, 128u) << "half covered: half alpha";
}

TEST(BitmapScaler, NothingToResizeGivesNothing) {
  EXPECT_TRUE(BitmapScaler::Resize(Bitmap(), 10, 10).Empty());
  EXPECT_TRUE(BitmapScaler::Resize(Bitmap(4, 4, 0xFFFFFFFF), 0, 10).Empty());
}

}  // namespace
