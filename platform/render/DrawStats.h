#pragma once
// What the scene drawer did, counted since it was made: for tests (a text drawn twice is rendered
// once, an unchanged frame is not drawn) and for the benchmarks.

#include <cstdint>

namespace platform {

struct DrawStats {
  std::int64_t framesDrawn = 0;      // frames actually drawn (unchanged frames are skipped)
  std::int64_t pixelsDrawn = 0;      // target pixels cleared and drawn again (all of them, or the changed regions)
  std::int64_t imagesDrawn = 0;      // image components in the frames listed (colour blocks included)
  std::int64_t textsDrawn = 0;       // text components in the frames listed
  std::int64_t textRenders = 0;      // strings rasterised by the font engine (cache misses)
  std::int64_t textHits = 0;         // texts drawn from the cache
  std::int64_t textureUploads = 0;   // pictures uploaded as textures at their own size
  std::int64_t scaledCopies = 0;     // resized copies made once for a picture drawn at another size
  std::int64_t scaledFallbacks = 0;  // pictures scaled by the renderer because the frame's resizing budget was spent

  DrawStats& operator+=(const DrawStats& o) {
    framesDrawn += o.framesDrawn;
    pixelsDrawn += o.pixelsDrawn;
    imagesDrawn += o.imagesDrawn;
    textsDrawn += o.textsDrawn;
    textRenders += o.textRenders;
    textHits += o.textHits;
    textureUploads += o.textureUploads;
    scaledCopies += o.scaledCopies;
    scaledFallbacks += o.scaledFallbacks;
    return *this;
  }
};

}  // namespace platform
