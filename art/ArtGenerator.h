#pragma once
// Draws the game's whole art for one size class: the face sets, card backs, table backgrounds and
// interface pictures, named as ArtNames.h describes. Deterministic: the same size class gives the
// same pixels, whether drawn on one thread or several. Well under 300 ms at 1080×1920 (figures in
// bench_art).

#include "platform/art/ArtCatalogue.h"
#include "platform/art/ArtSizeClass.h"

namespace solitaire {

class ArtGenerator {
 public:
  // Parts of the art, to draw fewer of them (benchmarks, a renderer that wants one part anew).
  enum Part : unsigned {
    kFaces = 1u << 0,        // face sets and their previews
    kBacks = 1u << 1,        // card backs
    kBackgrounds = 1u << 2,  // table backgrounds, both orientations, and their previews (drawn when found)
    kTable = 1u << 3,        // pile holders, stock pictures, card shadow and highlight, particles
    kControls = 1u << 4,     // buttons, panels, switches, radio marks, bars, check marks
    kBadges = 1u << 5,       // medals, cup, calendar cells and halo
    kIcons = 1u << 6,        // interface icons
    kAll = (1u << 7) - 1,
  };

  static constexpr int kFaceSetCount = 2;    // 0 large index, 1 classic
  static constexpr int kDefaultFaceSet = 1;  // the face set a first start shows
  static constexpr int kBackCount = 5;
  static constexpr int kBackgroundCount = 5;

  // Draws the parts asked for. Pictures are straight-alpha bitmaps ready to upload; the backgrounds
  // and their previews are drawn when first found (platform::ArtCatalogue::AddLater). With `parallel` the face
  // sets are drawn on a helper thread while the calling thread draws the rest; the call returns when
  // all are done.
  static platform::ArtCatalogue Generate(const platform::ArtSizeClass& size, unsigned parts = kAll,
                                         bool parallel = true);

  // The class Generate draws for `size` (and the catalogue's Size()): tiny or broken sizes raised to
  // the smallest sensible ones.
  static platform::ArtSizeClass Drawable(const platform::ArtSizeClass& size);
  // The parts whose pictures differ between art drawn for `from` and for `to` (0: all the same).
  // Backgrounds follow the screen's shorter and longer sides (a rotation keeps them), the rest the
  // card size and the interface scale; the density draws nothing.
  static unsigned PartsChanged(const platform::ArtSizeClass& from, const platform::ArtSizeClass& to);
};

}  // namespace solitaire
