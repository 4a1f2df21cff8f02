#pragma once
// A picture in memory: straight (not premultiplied) alpha, 32-bit pixels laid out as 0xAARRGGBB
// (SDL's ARGB8888), rows top to bottom with no padding. The art generator makes them; the renderer
// uploads them as textures; the image component refers to them through a shared handle.
//
// A picture is held once. In a window its pixels live on in the renderer's texture, so once uploaded
// the memory copy of a sprite that can paint itself again is given back (ReleasePixels): the bitmap
// object stays, with its size, as the picture's identity, and whoever needs the pixels later (a
// re-upload after the renderer lost its textures, a resized copy, a composer, a gallery) asks
// Pixels(), which paints them again from the art's generator, identically.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct Bitmap {
  int width = 0;
  int height = 0;
  // width * height, 0xAARRGGBB, straight alpha; empty once given back (ReleasePixels). Mutable so a
  // shared const picture can give its memory back: nothing else changes pixels through a const one.
  mutable std::vector<std::uint32_t> pixels;

  Bitmap() = default;
  Bitmap(int w, int h, std::uint32_t fill = 0) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}

  std::uint32_t& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
  std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
  bool Empty() const { return width <= 0 || height <= 0; }
  // Whether the pixels are in memory (an empty picture has none to give back).
  bool Held() const { return Empty() || pixels.size() == std::size_t(width) * std::size_t(height); }
};

// A named picture as the scene refers to it. Slices give the unscaled border widths in pixels for
// nine-slice drawing of panels and buttons (all zero: the picture is stretched whole).
struct Sprite {
  std::string name;
  std::shared_ptr<const Bitmap> bitmap;  // the picture; its pixels may be given back (see Pixels)
  int sliceLeft = 0, sliceTop = 0, sliceRight = 0, sliceBottom = 0;
  // Paints `bitmap` again, the same pixels (null: the pixels are never given back). Must depend on
  // nothing that changes, and on nothing that holds this sprite.
  std::function<Bitmap()> repaint;
};

using SpriteRef = std::shared_ptr<const Sprite>;

// The sprite's pixels: its bitmap while they are held, else a fresh painting of the same picture
// (kept by the caller only; null when there is no bitmap, or the painting failed or differs in size).
std::shared_ptr<const Bitmap> Pixels(const Sprite& sprite);
// Gives the memory of the sprite's pixels back when it can paint them again; true when it did.
bool ReleasePixels(const Sprite& sprite);

}  // namespace platform
