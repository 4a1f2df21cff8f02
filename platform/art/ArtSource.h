#pragma once
// What draws an app's art, as the refresher needs it: the pictures for a size class, in parts, and
// which parts differ between two classes. The game's art implements it; whoever installs the
// refresher hands it one (ArtRefresher::Install).

#include "platform/art/ArtCatalogue.h"
#include "platform/art/ArtSizeClass.h"

namespace platform {

class ArtSource {
 public:
  virtual ~ArtSource() = default;

  // The class Draw draws for `size` (and the catalogue's Size()): a size the art cannot be drawn at
  // raised to one it can.
  virtual ArtSizeClass Drawable(const ArtSizeClass& size) const = 0;
  // The parts (bits of the source's own choosing) whose pictures differ between art drawn for `from`
  // and for `to`; 0 when every picture is the same.
  virtual unsigned PartsChanged(const ArtSizeClass& from, const ArtSizeClass& to) const = 0;
  // The pictures of those parts drawn for `size`, ready to be taken into a shared catalogue in place
  // (ArtCatalogue::Refresh).
  virtual ArtCatalogue Draw(const ArtSizeClass& size, unsigned parts) const = 0;
};

}  // namespace platform
