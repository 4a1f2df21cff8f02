#pragma once
// The interface icons: white glyphs with a soft dark drop shadow so they read over any background,
// square, drawn on a 100-unit design grid.

#include "platform/art/ArtCatalogue.h"
#include "platform/art/ArtSizeClass.h"

namespace solitaire::art {

class IconArt {
 public:
  static void Build(platform::ArtCatalogue& catalogue, const platform::ArtSizeClass& size);
};

}  // namespace solitaire::art
