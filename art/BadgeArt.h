#pragma once
// Medals of the daily challenges (None, Bronze, Silver, Gold), the cup mark of result lines, and the
// calendar's day cells (normal and won) and selection halo. The halo is centred on a cell and larger
// than it by the same margin on every side.

#include "platform/art/ArtCatalogue.h"
#include "platform/art/ArtSizeClass.h"

namespace solitaire::art {

class BadgeArt {
 public:
  static void Build(platform::ArtCatalogue& catalogue, const platform::ArtSizeClass& size);
};

}  // namespace solitaire::art
