// Straight alpha out of Cairo's premultiplied pixels: exact for the values the art produces, and a
// round trip through premultiplication that loses no more than rounding.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/art/CairoCanvas.h"

namespace platform::art {
namespace {

int Channel(std::uint32_t p, int shift) { return int((p >> shift) & 0xff); }

TEST(Unpremultiply, KnownPixels) {
  struct Case {
    std::uint32_t premultiplied, straight;
  };
  const Case cases[] = {
      {0x00000000, 0x00000000},  // transparent stays black-transparent
      {0xFF123456, 0xFF123456},  // opaque is untouched
      {0x80800000, 0x80FF0000},  // half-transparent pure red
      {0x80404040, 0x80808080},  // half-transparent mid grey
      {0x40201008, 0x40804020},  // quarter alpha
      {0x01010101, 0x01FFFFFF},  // the faintest white
      {0x80FF0000, 0x80FF0000},  // colour above alpha (never made by Cairo) is clamped, not wrapped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << "premultiplied 0x" << c.premultiplied);
    const std::uint32_t got = UnpremultiplyPixel(c.premultiplied);
    EXPECT_EQ(got >> 24, c.straight >> 24);
    for (int shift : {16, 8, 0}) EXPECT_NEAR(Channel(got, shift), Channel(c.straight, shift), 1);
  }
}

TEST(Unpremultiply, RoundTripLosesOnlyRounding) {
  for (std::uint32_t a : {1u, 7u, 64u, 128u, 200u, 254u}) {
    for (std::uint32_t c : {0u, 1u, 90u, 128u, 255u}) {
      const std::uint32_t straight = a << 24 | c << 16 | (255 - c) << 8 | (c / 2);
      const std::uint32_t back = UnpremultiplyPixel(PremultiplyPixel(straight));
      SCOPED_TRACE(::testing::Message() << "alpha " << a << " colour " << c);
      EXPECT_EQ(back >> 24, a);
      // Premultiplying by a small alpha keeps only a few levels; 255 / alpha is the step between them.
      const int tolerance = int(255 / a) / 2 + 1;
      for (int shift : {16, 8, 0}) EXPECT_NEAR(Channel(back, shift), Channel(straight, shift), tolerance);
    }
  }
}

TEST(Unpremultiply, CanvasGivesStraightAlpha) {
  CairoCanvas canvas(4, 2);
  cairo_set_source_rgba(canvas.Cr(), 1.0, 0.5, 0.0, 0.5);
  cairo_rectangle(canvas.Cr(), 0, 0, 2, 2);
  cairo_fill(canvas.Cr());
  const Bitmap b = canvas.ToBitmap();
  ASSERT_EQ(b.width, 4);
  ASSERT_EQ(b.height, 2);
  const std::uint32_t p = b.At(1, 1);
  EXPECT_NEAR(int(p >> 24), 128, 1);
  EXPECT_NEAR(Channel(p, 16), 255, 1);
  EXPECT_NEAR(Channel(p, 8), 128, 2);
  EXPECT_EQ(Channel(p, 0), 0);
  EXPECT_EQ(b.At(3, 0), 0u) << "untouched pixels stay transparent";
}

// Beyond Cairo's 32,767-pixel limit the surface cannot be made: drawing on it does nothing and its
// picture is empty, with no pixel read from a surface that has none; so is a bitmap of that size
// turned into a surface.
TEST(CairoSurfaces, ASurfaceCairoCannotMakeGivesAnEmptyPicture) {
  CairoCanvas canvas(40000, 2);
  cairo_set_source_rgba(canvas.Cr(), 1.0, 0.5, 0.0, 0.5);
  cairo_paint(canvas.Cr());
  EXPECT_TRUE(canvas.ToBitmap().Empty());

  Bitmap wide;
  wide.width = 40000;  // a header without pixels: never read, as the surface cannot be made
  wide.height = 1;
  cairo_surface_t* surface = SurfaceFromBitmap(wide);
  EXPECT_NE(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(surface);
}

}  // namespace
}  // namespace platform::art
