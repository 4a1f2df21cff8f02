/*
 * Answers the platform's ArtSource calls by forwarding each to ArtGenerator; the class holds no
 * state of its own, and Draw hands its size and part bits to Generate unchanged.
 */
#include "art/ArtGeneratorSource.h"

#include "art/ArtGenerator.h"

namespace solitaire {

using namespace platform;

ArtSizeClass ArtGeneratorSource::Drawable(const ArtSizeClass& size) const { return ArtGenerator::Drawable(size); }

unsigned ArtGeneratorSource::PartsChanged(const ArtSizeClass& from, const ArtSizeClass& to) const {
  return ArtGenerator::PartsChanged(from, to);
}

ArtCatalogue ArtGeneratorSource::Draw(const ArtSizeClass& size, unsigned parts) const {
  return ArtGenerator::Generate(size, parts);
}

}  // namespace solitaire
