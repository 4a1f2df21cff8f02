#pragma once
// The classic face set: serif corner indices at both ends, pips laid out as on a printed deck, an
// ornamented ace and framed double-ended court figures.

#include "platform/art/ArtCatalogue.h"

namespace solitaire::art {

class ClassicFaceSet {
 public:
  // Draws every picture of the set for cards of w × h pixels into the catalogue under face/<index>/…
  // and returns the set's data.
  static platform::CardFaceSet Build(platform::ArtCatalogue& catalogue, int index, int w, int h);
};

}  // namespace solitaire::art
