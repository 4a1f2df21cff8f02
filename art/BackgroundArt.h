#pragma once
// The table backgrounds, drawn straight into the pixels (no Cairo: a screen is two million pixels and
// must cost a few milliseconds): a soft light in the middle falling off to the edges, over a small
// repeating texture tile of felt, wood grain or slate.
//   0 green felt, 1 blue felt, 2 walnut planks, 3 dark slate, 4 burgundy felt.

#include "platform/art/ArtCatalogue.h"
#include "platform/core/Bitmap.h"

namespace solitaire::art {

class BackgroundArt {
 public:
  static constexpr int kCount = 5;
  // Draws background i at w × h pixels.
  static platform::Bitmap Draw(int index, int w, int h);
  // Adds background i in both orientations for a screen (portrait: the shorter side across) and its
  // picker preview (a portrait thumbnail previewWidth pixels wide), each drawn when first found.
  static void Build(platform::ArtCatalogue& catalogue, int index, int screenW, int screenH, int previewWidth);
};

}  // namespace solitaire::art
