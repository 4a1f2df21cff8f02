#pragma once
// Where the thirteen pile holders stand on the table, in the table's units (the canvas: 1080 wide in
// portrait, 1080 high in landscape), measured from its top-left corner (x right, y down), for either
// orientation and either playing hand, and the reference rectangles of the card scale.
//
// Portrait: seven tableau columns fill the width with small gaps; the top row holds the foundations
// and, on the side of the playing hand, the stock with the waste next to it (its fan runs right, so
// the waste keeps two card widths free on its right). Landscape: the tableau in the middle, the
// foundations in a column on one side, the stock above the waste on the other.

#include <array>

#include "platform/core/Geometry.h"

namespace solitaire {

struct StageLayout {
  static constexpr platform::Vec2 CARD_SIZE{150, 210};            // an unscaled card (the template and holders)
  static constexpr platform::Vec2 SIZE_CARD_PORTRAIT{142, 142};   // reference rectangle: portrait card width
  static constexpr platform::Vec2 SIZE_CARD_LANDSPACE{120, 120};  // reference rectangle: landscape card width
  static constexpr float TOP_MARGIN_PORTRAIT = 165;               // room for the HUD's status bars
  static constexpr float TOP_MARGIN_LANDSCAPE = 125;

  platform::Vec2 stock, waste;  // holder centres
  std::array<platform::Vec2, 4> foundations;
  std::array<platform::Vec2, 7> tableau;

  // The holders for a table of `size` (table units) in that orientation, for the left hand or not,
  // with cards drawn at `scale` times CARD_SIZE.
  static StageLayout Compute(platform::Vec2 size, bool portrait, bool leftHand, float scale);
};

}  // namespace solitaire
