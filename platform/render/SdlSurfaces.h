#pragma once
// Moving pixels between our bitmaps and SDL surfaces, and writing surfaces as PNG. Internal to the
// renderers (it includes SDL headers).

#include <SDL.h>

#include <filesystem>

#include "platform/core/Bitmap.h"

namespace platform {

class SdlSurfaces {
 public:
  // A copy of the surface's pixels (converted to 0xAARRGGBB when needed); empty when it cannot.
  static Bitmap ToBitmap(SDL_Surface* surface);
  // Writes the surface as PNG (folders made as needed); false, with a warning logged, when it cannot.
  static bool WritePng(SDL_Surface* surface, const std::filesystem::path& file);
};

}  // namespace platform
