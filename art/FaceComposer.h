#pragma once
// Puts a card face together from a face set's pictures the way the card objects do (order and rules
// in CardFaceSet.h), into one card-size picture: for the gallery, the pickers' previews and tests.

#include "platform/art/ArtCatalogue.h"
#include "platform/core/Bitmap.h"

namespace solitaire {

class FaceComposer {
 public:
  // The face of a card of the face set (suit 0..3, rank 0..12); an empty bitmap when the set, the
  // suit or the rank is out of range or a picture it needs is missing.
  static platform::Bitmap Compose(const platform::ArtCatalogue& catalogue, int faceSet, int suit, int rank);
  // The picture multiplied by a colour, channel by channel (how a tinted image is drawn).
  static platform::Bitmap Tint(const platform::Bitmap& bitmap, const platform::Color& color);
};

}  // namespace solitaire
