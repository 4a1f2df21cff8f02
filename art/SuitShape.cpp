/*
 * Builds the suit signs from curves and circles in a unit box and scales them to the wanted
 * height. Append only adds to the current path, which lets a caller stroke or fill it as needed,
 * while Fill wraps it with a clean path, a colour and an optional half turn. Aspect ties the
 * outlines to FitHeight, which callers use to choose a height for a box.
 */
#include "art/SuitShape.h"

#include <algorithm>
#include <cmath>

namespace solitaire::art {
namespace {

// All shapes are laid out in a unit box: x in -0.5..0.5 scaled by the aspect, y in -0.5..0.5 (down).
struct Pen {
  // The outlines run from -0.5 to 0.5 in height, so s is the height of the sign and (cx, cy) its
  // centre.
  cairo_t* cr;
  double cx, cy, s;
  void Move(double x, double y) const { cairo_move_to(cr, cx + x * s, cy + y * s); }
  void Line(double x, double y) const { cairo_line_to(cr, cx + x * s, cy + y * s); }
  void Curve(double x1, double y1, double x2, double y2, double x3, double y3) const {
    cairo_curve_to(cr, cx + x1 * s, cy + y1 * s, cx + x2 * s, cy + y2 * s, cx + x3 * s, cy + y3 * s);
  }
  void Circle(double x, double y, double r) const {
    // Without a new sub-path, cairo would join the current point to the start of the arc with a
    // line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + x * s, cy + y * s, r * s, 0, 2 * M_PI);
    cairo_close_path(cr);
  }
};

void Diamond(const Pen& p) {
  p.Move(0, -0.5);
  p.Curve(0.10, -0.33, 0.24, -0.15, 0.37, 0);
  p.Curve(0.24, 0.15, 0.10, 0.33, 0, 0.5);
  p.Curve(-0.10, 0.33, -0.24, 0.15, -0.37, 0);
  p.Curve(-0.24, -0.15, -0.10, -0.33, 0, -0.5);
  cairo_close_path(p.cr);
}

void Heart(const Pen& p) {
  p.Move(0, 0.5);
  p.Curve(-0.13, 0.36, -0.53, 0.12, -0.53, -0.17);
  p.Curve(-0.53, -0.38, -0.38, -0.5, -0.25, -0.5);
  p.Curve(-0.11, -0.5, -0.02, -0.41, 0, -0.29);
  p.Curve(0.02, -0.41, 0.11, -0.5, 0.25, -0.5);
  p.Curve(0.38, -0.5, 0.53, -0.38, 0.53, -0.17);
  p.Curve(0.53, 0.12, 0.13, 0.36, 0, 0.5);
  cairo_close_path(p.cr);
}

void Stem(const Pen& p, double topY, double topHalf) {
  // A stem that flares into a foot, drawn clockwise like the circles so the winding rule joins them.
  p.Move(topHalf, topY);
  p.Curve(topHalf + 0.01, 0.30, 0.08, 0.43, 0.20, 0.5);
  p.Line(-0.20, 0.5);
  p.Curve(-0.08, 0.43, -topHalf - 0.01, 0.30, -topHalf, topY);
  cairo_close_path(p.cr);
}

void Spade(const Pen& p) {
  p.Move(0, -0.5);
  p.Curve(0.14, -0.33, 0.52, -0.13, 0.52, 0.10);
  p.Curve(0.52, 0.27, 0.39, 0.36, 0.26, 0.36);
  p.Curve(0.14, 0.36, 0.06, 0.30, 0.035, 0.22);
  p.Curve(0.04, 0.33, 0.09, 0.43, 0.20, 0.5);
  p.Line(-0.20, 0.5);
  p.Curve(-0.09, 0.43, -0.04, 0.33, -0.035, 0.22);
  p.Curve(-0.06, 0.30, -0.14, 0.36, -0.26, 0.36);
  p.Curve(-0.39, 0.36, -0.52, 0.27, -0.52, 0.10);
  p.Curve(-0.52, -0.13, -0.14, -0.33, 0, -0.5);
  cairo_close_path(p.cr);
}

void Club(const Pen& p) {
  const double r = 0.225;
  // Leaves, middle and stem overlap and all run clockwise, so their windings add up and the
  // overlaps stay filled. A part drawn the other way round would cut holes.
  p.Circle(0, -0.5 + r, r);
  p.Circle(-0.27, 0.07, r);
  p.Circle(0.27, 0.07, r);
  // The middle, so no gap shows between the three leaves.
  p.Move(0, -0.15);
  p.Line(0.16, 0.08);
  p.Line(0, 0.2);
  p.Line(-0.16, 0.08);
  cairo_close_path(p.cr);
  // The stem starts at 0.05, inside the middle piece that reaches down to 0.2, so the two join.
  Stem(p, 0.05, 0.04);
}

}  // namespace

// These follow from the outlines: the heart reaches 0.53 to either side, hence 1.06. If an outline
// gets wider, its value must grow too, or FitHeight lets the sign overrun its box.
double SuitShape::Aspect(int suit) {
  switch (suit) {
    case 0: return 0.74;
    case 1: return 1.06;
    case 2: return 0.995;
    default: return 1.04;
  }
}

void SuitShape::Append(cairo_t* cr, int suit, double cx, double cy, double height) {
  const Pen p{cr, cx, cy, height};
  switch (suit) {
    case 0: Diamond(p); break;
    case 1: Heart(p); break;
    case 2: Club(p); break;
    default: Spade(p); break;
  }
}

// A heart in a box 53 wide and 100 tall is limited by the width: 53 / 1.06 = 50.
double SuitShape::FitHeight(int suit, double w, double h) { return std::min(h, w / Aspect(suit)); }

void SuitShape::Fill(cairo_t* cr, int suit, double cx, double cy, double height, double r, double g, double b,
                     double alpha, bool upsideDown) {
  cairo_save(cr);
  if (upsideDown) {
    // Cairo applies the last of these to the points first: centre to the origin, half turn, then
    // back.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, M_PI);
    cairo_translate(cr, -cx, -cy);
  }
  // The path is not part of what cairo_save keeps, so leftovers would be filled along with the
  // sign.
  cairo_new_path(cr);
  Append(cr, suit, cx, cy, height);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_set_source_rgba(cr, r, g, b, alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace solitaire::art
