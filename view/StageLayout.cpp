/*
 * Turns a screen's pixel size into canvas units and works out where the pile holders' centres
 * stand on that canvas. CanvasFor chooses the reference resolution and the side to match, and
 * TableSize divides the pixels by the scale that follows from that choice. Compute expects a size
 * already in canvas units, so pixels must go through TableSize or an equal conversion first. The
 * functions keep no state, so the same input gives the same layout.
 */
#include "view/StageLayout.h"

#include <algorithm>

namespace solitaire {

StageLayout::Canvas StageLayout::CanvasFor(int width, int height, bool portrait) {
  // A width or height of zero or less counts as 1, which keeps the divisions below defined.
  float w = static_cast<float>(std::max(1, width));
  float h = static_cast<float>(std::max(1, height));
  if (portrait) {
    // The height is tested as it would be at 1080 units across. A 1080x1920 screen gives 1920 and
    // matches the width; 768x1024 gives only 1440, so the height is matched to 1500 and the table
    // becomes 1125x1500.
    if (1080 * h / w >= MIN_PORTRAIT_HEIGHT) return {{1080, 1920}, 0};
    return {{1080, MIN_PORTRAIT_HEIGHT}, 1};
  }
  // The same test on the long side: 1024x768 gives 1440, below 1600, so the width is matched and
  // the table is 1600x1200.
  if (1080 * w / h >= MIN_LANDSCAPE_WIDTH) return {{1920, 1080}, 1};
  return {{MIN_LANDSCAPE_WIDTH, 1080}, 0};
}

platform::Vec2 StageLayout::TableSize(int width, int height, bool portrait) {
  float w = static_cast<float>(std::max(1, width));
  float h = static_cast<float>(std::max(1, height));
  Canvas canvas = CanvasFor(width, height, portrait);
  float scale = canvas.match < 0.5f ? w / canvas.reference.x : h / canvas.reference.y;
  return {w / scale, h / scale};
}

StageLayout StageLayout::Compute(platform::Vec2 size, bool portrait, bool leftHand, float scale) {
  StageLayout layout;
  float w = CARD_SIZE.x * scale;
  float h = CARD_SIZE.y * scale;
  if (portrait) {
    // Seven cards leave eight gaps, counting both edges. At width 1080 with cards 142 wide, the
    // gap is (1080 - 994) / 8 = 10.75 and the first centre is at 81.75.
    float gap = (size.x - 7 * w) / 8;
    auto column = [&](int i) { return gap + w / 2 + static_cast<float>(i) * (w + gap); };
    float top = TOP_MARGIN_PORTRAIT + h / 2;
    float row = top + h + 36;
    for (int i = 0; i < 7; ++i) layout.tableau[static_cast<std::size_t>(i)] = {column(i), row};
    if (leftHand) {
      layout.stock = {column(0), top};
      layout.waste = {column(1), top};
      for (int i = 0; i < 4; ++i) layout.foundations[static_cast<std::size_t>(i)] = {column(3 + i), top};
    } else {
      for (int i = 0; i < 4; ++i) layout.foundations[static_cast<std::size_t>(i)] = {column(i), top};
      // Column 5 stays empty for the waste fan; the left-hand layout leaves column 2 empty for the
      // same reason.
      layout.waste = {column(4), top};
      layout.stock = {column(6), top};
    }
    return layout;
  }
  float gap = 15;
  float centre = size.x / 2;
  float span = 7 * w + 6 * gap;
  float left = centre - span / 2 + w / 2;
  float top = TOP_MARGIN_LANDSCAPE + h / 2;
  for (int i = 0; i < 7; ++i)
    layout.tableau[static_cast<std::size_t>(i)] = {left + static_cast<float>(i) * (w + gap), top};
  float sideNear = span / 2 + 3 * gap + w / 2;  // a column beside the tableau
  float fanRoom = 2 * 75 * scale;
  if (leftHand) {
    // The waste fan runs right, here towards the tableau, so stock and waste move out by fanRoom.
    // At scale 0.8 they stand 570 + 120 = 690 left of the centre, while the right-hand layout
    // needs only 570.
    float x = centre - span / 2 - 3 * gap - w / 2 - fanRoom;
    layout.stock = {x, top};
    layout.waste = {x, top + h + gap};
    for (int i = 0; i < 4; ++i)
      layout.foundations[static_cast<std::size_t>(i)] = {centre + sideNear, top + static_cast<float>(i) * (h + gap)};
  } else {
    for (int i = 0; i < 4; ++i)
      layout.foundations[static_cast<std::size_t>(i)] = {centre - sideNear, top + static_cast<float>(i) * (h + gap)};
    layout.stock = {centre + sideNear, top};
    layout.waste = {centre + sideNear, top + h + gap};
  }
  return layout;
}

}  // namespace solitaire
