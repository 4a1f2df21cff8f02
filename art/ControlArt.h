#pragma once
// The controls of the windows and the HUD: button skins for the three colour indexes (0 blue, 1 green,
// 2 orange) with their pressed forms, window panels and bars, switches, radio and check marks, the
// progress bar. Most are nine-slice pictures: their slices are set in the catalogue.
//
// panel/header carries the same transparent margin as panel/window, so a window and its heading are
// laid out on the same rectangle.

#include "platform/art/ArtCatalogue.h"
#include "platform/art/ArtSizeClass.h"

namespace solitaire::art {

class ControlArt {
 public:
  static void Build(platform::ArtCatalogue& catalogue, const platform::ArtSizeClass& size);
};

}  // namespace solitaire::art
