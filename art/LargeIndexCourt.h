#pragma once
// The jack, queen and king of the large-index face set: bold double-ended busts in flat colours with
// a heavy outline, so they read on the smallest card. Each half shows the head, the shoulders and
// both hands holding the court's attribute; the two halves meet on a slanted thin rule. Each suit's
// three courts differ in headwear, hair, beard and robe, and from the other suits' in what they hold,
// their colours and the way they face.

#include <cairo.h>

namespace solitaire::art {

class LargeIndexCourt {
 public:
  // Draws the framed court (0 jack, 1 queen, 2 king) of a suit into the box x, y, w, h.
  static void Draw(cairo_t* cr, int suit, int court, double x, double y, double w, double h);

 private:
  // The upper half, 100 design units wide and `depth` tall (the meeting line at y = depth).
  static void DrawHalf(cairo_t* cr, int suit, int court, double depth);
};

}  // namespace solitaire::art
