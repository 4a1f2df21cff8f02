#pragma once
// The game's art as the art refresher draws it: ArtGenerator behind the platform's ArtSource.

#include "platform/art/ArtSource.h"

namespace platform {

class ArtGeneratorSource final : public ArtSource {
 public:
  ArtSizeClass Drawable(const ArtSizeClass& size) const override;
  unsigned PartsChanged(const ArtSizeClass& from, const ArtSizeClass& to) const override;
  // The parts as ArtGenerator::Part bits, drawn on helper threads.
  ArtCatalogue Draw(const ArtSizeClass& size, unsigned parts) const override;
};

}  // namespace platform
