#pragma once
// The large-index face set, readable at a glance on a small phone: a big rank in the top-left corner,
// the suit sign beside it, one large suit sign (or a double-ended court bust) filling the lower card.

#include "platform/art/ArtCatalogue.h"

namespace solitaire::art {

class LargeIndexFaceSet {
 public:
  // Draws every picture of the set for cards of w × h pixels under face/<index>/… and returns its data.
  static platform::CardFaceSet Build(platform::ArtCatalogue& catalogue, int index, int w, int h);
};

}  // namespace solitaire::art
