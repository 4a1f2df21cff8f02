#pragma once
// The four suit signs as vector shapes: 0 diamonds, 1 hearts, 2 clubs, 3 spades. Suits 0 and 1 are red.

#include <cairo.h>

namespace solitaire::art {

class SuitShape {
 public:
  // Width of the sign divided by its height.
  static double Aspect(int suit);
  // Appends the sign as closed sub-paths, centred on (cx, cy), `height` pixels tall. Filling the
  // path with the winding rule gives the whole sign.
  static void Append(cairo_t* cr, int suit, double cx, double cy, double height);
  // Height of the largest sign of this suit that fits a w × h box.
  static double FitHeight(int suit, double w, double h);
  // Fills the sign with a solid colour; `upsideDown` turns it half a turn about its centre.
  static void Fill(cairo_t* cr, int suit, double cx, double cy, double height, double r, double g, double b,
                   double alpha = 1.0, bool upsideDown = false);
  static bool IsRed(int suit) { return suit == 0 || suit == 1; }
};

}  // namespace solitaire::art
