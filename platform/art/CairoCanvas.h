#pragma once
// A Cairo image surface with its drawing context, owned together. Cairo draws premultiplied ARGB32;
// ToBitmap un-premultiplies once into the straight-alpha pixels the renderer blends.

#include <cairo.h>

#include <cstdint>
#include <functional>

#include "platform/core/Bitmap.h"

namespace platform::art {

class CairoCanvas {
 public:
  // A transparent canvas of w × h pixels (at least 1 × 1) with anti-aliasing on.
  CairoCanvas(int w, int h);
  ~CairoCanvas();
  CairoCanvas(const CairoCanvas&) = delete;
  CairoCanvas& operator=(const CairoCanvas&) = delete;

  cairo_t* Cr() const { return cr_; }
  cairo_surface_t* Surface() const { return surface_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Flushes the drawing and returns the pixels with straight alpha.
  Bitmap ToBitmap() const;

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// What paints a w × h picture again on a fresh canvas with `paint`, for a catalogue picture that can
// be painted again (ArtCatalogue::AddRepaintable): `paint` is kept, so it must capture by value.
std::function<Bitmap()> CanvasPainter(int w, int h, std::function<void(cairo_t*)> paint);

// One premultiplied 0xAARRGGBB pixel to straight alpha (rounded to nearest; alpha 0 gives 0).
std::uint32_t UnpremultiplyPixel(std::uint32_t premultiplied);
// Straight alpha to premultiplied (rounded to nearest), the inverse within rounding.
std::uint32_t PremultiplyPixel(std::uint32_t straight);

// Copies premultiplied rows (stride in bytes) into a straight-alpha bitmap.
Bitmap BitmapFromPremultiplied(const std::uint8_t* data, int w, int h, int strideBytes);

// A new Cairo surface holding the bitmap premultiplied; the caller destroys it.
cairo_surface_t* SurfaceFromBitmap(const Bitmap& bitmap);

}  // namespace platform::art
