#pragma once
// High-quality resizing of straight-alpha pictures, done once when a sprite is drawn at a size other
// than the one it was made at (the renderers themselves scale nearest-neighbour or bilinear, which
// loses detail when shrinking). Shrinking averages the covered area; enlarging is bilinear. Colours
// are mixed premultiplied, so transparent pixels never bleed their colour into the edges.

#include "platform/core/Bitmap.h"

namespace platform {

class BitmapScaler {
 public:
  // The picture resized to width × height (both at least 1); an empty bitmap for an empty source or
  // a size below 1. Deterministic: the same input gives the same pixels.
  static Bitmap Resize(const Bitmap& source, int width, int height);
};

}  // namespace platform
