#pragma once
// Scenes for the drawing tests, built in a bare world laid out in screen pixels, and reading the
// pixels back. Rectangles are given as a screenshot shows them: from the top-left corner, y down.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Bitmap.h"
#include "platform/render/PngFile.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace render_test {

using platform::Bitmap;
using platform::Color;
using platform::Node;
using platform::Vec2;
using platform::World;

// A world of the given screen size.
inline std::unique_ptr<World> MakeWorld(int width, int height) {
  auto world = std::make_unique<World>();
  world->SetScreenSize({float(width), float(height)});
  return world;
}

// A node whose rectangle is x, y (top-left, y down), w × h in its parent (or the screen).
inline Node* Box(World& world, Node* parent, const std::string& name, float x, float y, float w, float h) {
  Node* node = world.CreateNode(name, parent);
  node->SetAnchors({0, 1}, {0, 1});
  node->SetPivot({0, 1});
  node->SetAnchoredPosition({x, -y});
  node->SetSizeDelta({w, h});
  return node;
}

// The same with its pivot at its centre (the card flip scales about it).
inline Node* CentredBox(World& world, Node* parent, const std::string& name, float x, float y, float w, float h) {
  Node* node = Box(world, parent, name, x, y, w, h);
  node->SetPivot({0.5f, 0.5f});
  node->SetAnchoredPosition({x + w / 2, -(y + h / 2)});
  return node;
}

inline platform::Image* Block(Node* node, Color color) {
  auto* image = node->AddComponent<platform::Image>();
  image->SetColor(color);
  return image;
}

inline platform::SpriteRef MakeSprite(Bitmap bitmap, int left = 0, int top = 0, int right = 0, int bottom = 0) {
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->name = "test";
  sprite->bitmap = std::make_shared<const Bitmap>(std::move(bitmap));
  sprite->sliceLeft = left;
  sprite->sliceTop = top;
  sprite->sliceRight = right;
  sprite->sliceBottom = bottom;
  return sprite;
}

inline platform::Image* Picture(Node* node, platform::SpriteRef sprite, Color color = {1, 1, 1, 1}) {
  auto* image = node->AddComponent<platform::Image>();
  image->SetSprite(std::move(sprite));
  image->SetColor(color);
  return image;
}

inline platform::Text* Words(Node* node, const std::string& text, float size, Color color,
                             platform::Alignment align = platform::Alignment::MiddleCenter) {
  auto* t = node->AddComponent<platform::Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetColor(color);
  t->SetAlignment(align);
  return t;
}

// A picture whose left half is `left` and right half `right` (to see mirroring).
inline Bitmap Halves(int w, int h, std::uint32_t left, std::uint32_t right) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.At(x, y) = x < w / 2 ? left : right;
  return b;
}

inline int Red(std::uint32_t p) { return int((p >> 16) & 0xFF); }
inline int Green(std::uint32_t p) { return int((p >> 8) & 0xFF); }
inline int Blue(std::uint32_t p) { return int(p & 0xFF); }

// The columns [first, last] of row y whose pixels differ from `ground`; first > last when none do.
inline std::pair<int, int> InkedColumns(const Bitmap& b, int y, std::uint32_t ground = 0xFF000000) {
  int first = b.width, last = -1;
  for (int x = 0; x < b.width; ++x)
    if (b.At(x, y) != ground) {
      first = std::min(first, x);
      last = std::max(last, x);
    }
  return {first, last};
}

// The bounding box of the pixels that differ from `ground`, inside the given area: x0, y0, x1, y1
// (inclusive); x0 > x1 when none do.
struct Box4 {
  int x0, y0, x1, y1;
};
inline Box4 Inked(const Bitmap& b, std::uint32_t ground, int ax = 0, int ay = 0, int aw = -1, int ah = -1) {
  if (aw < 0) aw = b.width - ax;
  if (ah < 0) ah = b.height - ay;
  Box4 r{b.width, b.height, -1, -1};
  for (int y = ay; y < ay + ah; ++y)
    for (int x = ax; x < ax + aw; ++x)
      if (b.At(x, y) != ground) {
        r.x0 = std::min(r.x0, x);
        r.y0 = std::min(r.y0, y);
        r.x1 = std::max(r.x1, x);
        r.y1 = std::max(r.y1, y);
      }
  return r;
}

// FNV-1a over the pixels, as 16 hexadecimal digits.
inline std::string PixelHash(const Bitmap& b) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
      h ^= (v >> (8 * i)) & 0xFF;
      h *= 1099511628211ull;
    }
  };
  mix(std::uint32_t(b.width));
  mix(std::uint32_t(b.height));
  for (std::uint32_t p : b.pixels) mix(p);
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

}  // namespace render_test
