#pragma once
// A picture in memory: straight (not premultiplied) alpha, 32-bit pixels laid out as 0xAARRGGBB
// (SDL's ARGB8888), rows top to bottom with no padding. The art generator makes them; the renderer
// uploads them as textures; the image component refers to them through a shared handle.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // width * height, 0xAARRGGBB, straight alpha

  Bitmap() = default;
  Bitmap(int w, int h, std::uint32_t fill = 0) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}

  std::uint32_t& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
  std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
  bool Empty() const { return width <= 0 || height <= 0; }
};

// A named picture as the scene refers to it. Slices give the unscaled border widths in pixels for
// nine-slice drawing of panels and buttons (all zero: the picture is stretched whole).
struct Sprite {
  std::string name;
  std::shared_ptr<const Bitmap> bitmap;
  int sliceLeft = 0, sliceTop = 0, sliceRight = 0, sliceBottom = 0;
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace platform
