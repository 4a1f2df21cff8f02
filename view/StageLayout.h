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
  // Room kept free at the bottom for the HUD's bottom panel (210 units high in portrait, 160 in
  // landscape), with a small gap.
  static constexpr float BOTTOM_MARGIN_PORTRAIT = 216;
  static constexpr float BOTTOM_MARGIN_LANDSCAPE = 166;
  // The least table a layout needs: in landscape the tableau with the foundations on one side and
  // the stock with the waste fan on the other is 1560 units wide; in portrait the rows with a long
  // column need some height before pile spacing has to close the column up.
  static constexpr float MIN_LANDSCAPE_WIDTH = 1600;
  static constexpr float MIN_PORTRAIT_HEIGHT = 1500;

  // How the table's canvas is scaled on a screen: its reference resolution and whether it matches
  // the width (0) or the height (1). Phones keep 1080 units across the short side; on screens whose
  // proportions leave less than the least table in the long direction (tablets, near-square and
  // square windows) the canvas matches that least size instead, so the whole table fits.
  struct Canvas {
    platform::Vec2 reference;
    float match;
  };
  static Canvas CanvasFor(int width, int height, bool portrait);
  // The table in canvas units that CanvasFor gives on that screen.
  static platform::Vec2 TableSize(int width, int height, bool portrait);

  platform::Vec2 stock, waste;  // holder centres
  std::array<platform::Vec2, 4> foundations;
  std::array<platform::Vec2, 7> tableau;

  // The holders for a table of `size` (table units) in that orientation, for the left hand or not,
  // with cards drawn at `scale` times CARD_SIZE.
  static StageLayout Compute(platform::Vec2 size, bool portrait, bool leftHand, float scale);
};

}  // namespace solitaire
