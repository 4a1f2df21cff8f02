#pragma once
// The jack, queen and king of the classic face set: double-ended figures of our own design in the
// colours of a printed deck, each holding its attribute (the jack a halberd, the queen a tulip, the
// king a sword) and carrying its suit sign inside the frame.

#include <cairo.h>

namespace solitaire::art {

class CourtFigure {
 public:
  // Draws the framed figure (court 0 jack, 1 queen, 2 king) of a suit into the frame x, y, w, h: the
  // upper half is the figure, the lower half the same turned half a turn.
  static void Draw(cairo_t* cr, int suit, int court, double x, double y, double w, double h);

 private:
  // The upper half in its design box, 100 wide and 110 tall, the divider at y = 110.
  static void DrawHalf(cairo_t* cr, int suit, int court);
};

}  // namespace solitaire::art
