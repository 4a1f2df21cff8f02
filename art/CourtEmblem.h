#pragma once
// The court pictures of the large-index set: a bold emblem over the suit sign (a crown for the king,
// a tiara for the queen, a feathered cap for the jack), drawn in white and light greys so the card
// object's tint colours them red or black.

#include <cairo.h>

namespace solitaire::art {

class CourtEmblem {
 public:
  // Draws the emblem of court 0 jack, 1 queen, 2 king for a suit into the box x, y, w, h.
  static void Draw(cairo_t* cr, int suit, int court, double x, double y, double w, double h);
};

}  // namespace solitaire::art
