#pragma once
// The card backs: patterns of our own inside a white border, each symmetric under a half turn so a
// back looks the same whichever way up it lies.
//   0 royal blue lattice, 1 crimson rosettes, 2 emerald chevrons, 3 midnight and gold sunburst,
//   4 violet stars.

#include "platform/art/ArtCatalogue.h"

namespace solitaire::art {

class CardBackArt {
 public:
  static constexpr int kCount = 5;
  // Draws back i (0 .. kCount - 1) for cards of w × h pixels under back/<i>.
  static void Build(platform::ArtCatalogue& catalogue, int index, int w, int h);
};

}  // namespace solitaire::art
