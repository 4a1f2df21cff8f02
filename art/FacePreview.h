#pragma once
// The card-face picker's thumbnail of a face set: three of its cards fanned out.

#include "platform/art/ArtCatalogue.h"

namespace solitaire::art {

class FacePreview {
 public:
  // Composes the set's preview from its pictures and adds it under face/<set>/preview.
  static void Build(platform::ArtCatalogue& catalogue, int set);
};

}  // namespace solitaire::art
