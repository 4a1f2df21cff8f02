#pragma once
// PNG files of pictures, through SDL2_image: screenshots, and reading them back in tests and tools.

#include <filesystem>
#include <optional>

#include "platform/core/Bitmap.h"

namespace platform {

class PngFile {
 public:
  // Writes the picture (alpha kept); false, with a warning logged, when it cannot.
  static bool Write(const Bitmap& bitmap, const std::filesystem::path& file);
  // Reads a PNG (any pixel format) as straight-alpha pixels; none when it cannot.
  static std::optional<Bitmap> Read(const std::filesystem::path& file);
};

}  // namespace platform
