/*
 * Paints with Cairo into memory and converts pixels between Cairo's premultiplied alpha and the
 * straight alpha of Bitmap. CanvasPainter wraps a paint function into a callable that makes a
 * canvas, paints on it and returns ToBitmap's copy; SurfaceFromBitmap goes the other way, so a
 * Bitmap can be drawn with Cairo. Both sides hold a pixel as a 32-bit word with alpha in the top
 * byte. A surface that cannot be made gives an empty picture or a surface in error, not an
 * exception.
 */
#include "platform/art/CairoCanvas.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "platform/core/Log.h"

namespace platform::art {
namespace {

// reciprocal[a] = round(255 * 65536 / a): straight = (premultiplied * reciprocal + 32768) >> 16.
const std::array<std::uint32_t, 256>& Reciprocals() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    // Entry 0 stays 0 and is not used, as transparent pixels return before the lookup. Adding a /
    // 2 rounds the quotient to the nearest.
    for (int a = 1; a < 256; ++a) t[a] = std::uint32_t((255u * 65536u + a / 2) / a);
    return t;
  }();
  return table;
}

}  // namespace

// Each initialiser uses the members before it, so the class must declare them in this order:
// sizes, surface, context. Sizes below 1 are raised to 1.
CairoCanvas::CairoCanvas(int w, int h)
    : width_(std::max(1, w)),
      height_(std::max(1, h)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)),
      cr_(cairo_create(surface_)) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

CairoCanvas::~CairoCanvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

std::function<Bitmap()> CanvasPainter(int w, int h, std::function<void(cairo_t*)> paint) {
  // Each call paints on a fresh canvas, so the result can be called repeatedly; whatever `paint`
  // refers to must live as long as the callable.
  return [w, h, paint = std::move(paint)] {
    CairoCanvas canvas(w, h);
    paint(canvas.Cr());
    return canvas.ToBitmap();
  };
}

Bitmap CairoCanvas::ToBitmap() const {
  // A surface Cairo could not make (too large, out of memory) has no pixels: the picture is empty.
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    Log::Warning("cannot draw a " + std::to_string(width_) + "x" + std::to_string(height_) + " picture (" +
                 cairo_status_to_string(cairo_surface_status(surface_)) + ")");
    return {};
  }
  // Finishes pending drawing before the pixels are read directly from memory.
  cairo_surface_flush(surface_);
  const std::uint8_t* data = cairo_image_surface_get_data(surface_);
  if (!data) return {};
  return BitmapFromPremultiplied(data, width_, height_, cairo_image_surface_get_stride(surface_));
}

std::uint32_t UnpremultiplyPixel(std::uint32_t p) {
  const std::uint32_t a = p >> 24;
  if (a == 255) return p;
  if (a == 0) return 0;
  // With alpha 128 k is 130560, so a channel of 64 gives (64 * 130560 + 32768) >> 16 = 128.
  const std::uint32_t k = Reciprocals()[a];
  auto channel = [&](int shift) {
    // A premultiplied channel cannot exceed its alpha; a larger one is cut to it and comes out as
    // 255.
    const std::uint32_t c = std::min<std::uint32_t>((p >> shift) & 0xff, a);
    return std::min<std::uint32_t>(255, (c * k + 32768) >> 16) << shift;
  };
  return (a << 24) | channel(16) | channel(8) | channel(0);
}

std::uint32_t PremultiplyPixel(std::uint32_t s) {
  const std::uint32_t a = s >> 24;
  if (a == 255) return s;
  if (a == 0) return 0;
  auto channel = [&](int shift) {
    const std::uint32_t c = (s >> shift) & 0xff;
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. Low alphas lose
    // detail for good: at alpha 1 a channel can only become 0 or 1.
    return ((c * a + 127) / 255) << shift;
  };
  return (a << 24) | channel(16) | channel(8) | channel(0);
}

Bitmap BitmapFromPremultiplied(const std::uint8_t* data, int w, int h, int strideBytes) {
  Bitmap out(w, h);
  for (int y = 0; y < h; ++y) {
    // Source rows are stepped by the stride, which may exceed w * 4 bytes; the Bitmap's rows
    // follow each other without padding.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * strideBytes);
    std::uint32_t* dst = &out.pixels[std::size_t(y) * w];
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = row[x];
      dst[x] = (p >> 24) == 255 ? p : UnpremultiplyPixel(p);
    }
  }
  return out;
}

cairo_surface_t* SurfaceFromBitmap(const Bitmap& bitmap) {
  // An empty bitmap gives a 1 x 1 surface that the loops leave transparent, as Cairo clears new
  // image surfaces. The caller owns the surface returned, also one in error, and must destroy it.
  const int w = std::max(1, bitmap.width), h = std::max(1, bitmap.height);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  // A surface in error stays one: drawing it draws nothing, and it has no pixels to fill.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return surface;
  cairo_surface_flush(surface);
  std::uint8_t* data = cairo_image_surface_get_data(surface);
  if (!data) return surface;
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < bitmap.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
    for (int x = 0; x < bitmap.width; ++x) row[x] = PremultiplyPixel(bitmap.At(x, y));
  }
  // The pixels were written without Cairo's knowledge; this makes it drop anything it cached of
  // the old contents.
  cairo_surface_mark_dirty(surface);
  return surface;
}

}  // namespace platform::art
