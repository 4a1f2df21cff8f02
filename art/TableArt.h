#pragma once
// Pictures of the table itself: the empty pile holder, the foundation holders, the stock's two base
// pictures, the card shadow and hint highlight, and the particles of the bursts and celebrations.

#include "platform/art/ArtCatalogue.h"
#include "platform/art/ArtSizeClass.h"

namespace solitaire::art {

class TableArt {
 public:
  // Draws them for the size class's card size and interface scale.
  static void Build(platform::ArtCatalogue& catalogue, const platform::ArtSizeClass& size);
};

}  // namespace solitaire::art
