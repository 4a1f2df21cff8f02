#pragma once
// The game's art as the art refresher draws it: ArtGenerator behind the platform's ArtSource.

#include "platform/art/ArtSource.h"

namespace solitaire {

class ArtGeneratorSource final : public platform::ArtSource {
 public:
  platform::ArtSizeClass Drawable(const platform::ArtSizeClass& size) const override;
  unsigned PartsChanged(const platform::ArtSizeClass& from, const platform::ArtSizeClass& to) const override;
  // The parts as ArtGenerator::Part bits, drawn on helper threads.
  platform::ArtCatalogue Draw(const platform::ArtSizeClass& size, unsigned parts) const override;
};

}  // namespace solitaire
