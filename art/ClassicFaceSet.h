#pragma once
// The classic face set: serif corner indices at both ends, pips laid out as on a printed deck, an
// ornamented ace and framed double-ended court figures.

#include "platform/art/ArtCatalogue.h"

namespace platform::art {

class ClassicFaceSet {
 public:
  // Draws every picture of the set for cards of w × h pixels into the catalogue under face/<index>/…
  // and returns the set's data.
  static CardFaceSet Build(ArtCatalogue& catalogue, int index, int w, int h);
};

}  // namespace platform::art
