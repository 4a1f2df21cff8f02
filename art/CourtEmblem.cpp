/*
 * Paints a jack's cap, queen's tiara or king's crown above a suit sign, in a 100 by 100 design
 * square that Draw scales and centres in the caller's box. Shapes are layered from back to front
 * in opaque white and grey, and details are erased again to leave holes. Whether the next fill
 * paints or erases is state kept in the cairo context and set through Grey, so a tone must be
 * chosen before each fill.
 */
#include "art/CourtEmblem.h"

#include <algorithm>
#include <cmath>

#include "art/SuitShape.h"
#include "platform/art/ArtPaint.h"

namespace solitaire::art {

using namespace platform;
using namespace platform::art;

namespace {

// White takes the tint as it is; a light grey gives a darker shade of it. Details are cut out, so the
// card's white shows through them whatever the tint.
constexpr double kMain = 1.0, kShade = 0.8, kDetail = -1.0;

// A negative value switches to erasing, and that lasts until a later call with a real tone or an
// explicit reset. Erasing removes whatever lies beneath, not just the emblem, so the target should
// hold nothing there that must survive.
void Grey(cairo_t* cr, double v) {
  if (v < 0) {
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    return;
  }
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_set_source_rgb(cr, v, v, v);
}

// Leaves the context painting in full white, so callers must choose their tone again afterwards.
void Ball(cairo_t* cr, double x, double y, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  Grey(cr, kMain);
  cairo_fill(cr);
}

void King(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 19, 44);
  cairo_line_to(cr, 13, 14);
  cairo_line_to(cr, 33, 29);
  cairo_line_to(cr, 50, 7);
  cairo_line_to(cr, 67, 29);
  cairo_line_to(cr, 87, 14);
  cairo_line_to(cr, 81, 44);
  cairo_close_path(cr);
  Grey(cr, kMain);
  cairo_fill(cr);
  Ball(cr, 13, 13, 5);
  Ball(cr, 50, 6, 5.5);
  Ball(cr, 87, 13, 5);
  // Shading on the inner faces of the points.
  cairo_new_path(cr);
  // Both triangles go into one path and are filled together, over the white crown.
  cairo_move_to(cr, 33, 29);
  cairo_line_to(cr, 50, 7);
  cairo_line_to(cr, 50, 40);
  cairo_close_path(cr);
  cairo_move_to(cr, 81, 44);
  cairo_line_to(cr, 87, 14);
  cairo_line_to(cr, 72, 40);
  cairo_close_path(cr);
  Grey(cr, kShade);
  cairo_fill(cr);
  cairo_new_path(cr);
  // The band starts at 42, two units above the crown's lower edge at 44, so no gap shows between
  // them.
  RoundedRect(cr, 16, 42, 68, 13, 3);
  Grey(cr, kMain);
  cairo_fill(cr);
  for (double x : {32.0, 50.0, 68.0}) {
    cairo_new_path(cr);
    cairo_arc(cr, x, 48.5, 3.6, 0, 2 * M_PI);
    Grey(cr, kDetail);
    cairo_fill(cr);
  }
}

void Queen(cairo_t* cr) {
  // A curved band with pearls on seven rising points, the tallest in the middle bearing a gem.
  const double tips[7][2] = {{17, 36}, {28, 28}, {39, 22}, {50, 10}, {61, 22}, {72, 28}, {83, 36}};
  cairo_new_path(cr);
  cairo_move_to(cr, 12, 46);
  for (int i = 0; i < 7; ++i) {
    const double bx = tips[i][0];
    // The dips between the points lie at 44 - 6 = 38, but at 32 beside the middle one, which gives
    // the tall point a higher base.
    cairo_line_to(cr, bx - 4, 44 - (i == 3 ? 12 : 6));
    cairo_line_to(cr, bx, tips[i][1]);
    cairo_line_to(cr, bx + 4, 44 - (i == 3 ? 12 : 6));
  }
  cairo_line_to(cr, 88, 46);
  cairo_curve_to(cr, 70, 40, 30, 40, 12, 46);
  cairo_close_path(cr);
  Grey(cr, kMain);
  cairo_fill(cr);
  for (const auto& t : tips) Ball(cr, t[0], t[1] - 2, 3.8);
  cairo_new_path(cr);
  // This is the curve that closed the points above, run the other way, so band and points share an
  // edge. Change both together.
  cairo_move_to(cr, 12, 46);
  cairo_curve_to(cr, 30, 40, 70, 40, 88, 46);
  cairo_line_to(cr, 88, 55);
  cairo_curve_to(cr, 70, 49, 30, 49, 12, 55);
  cairo_close_path(cr);
  Grey(cr, kMain);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 50, 24);
  cairo_line_to(cr, 56, 33);
  cairo_line_to(cr, 50, 42);
  cairo_line_to(cr, 44, 33);
  cairo_close_path(cr);
  Grey(cr, kDetail);
  cairo_fill(cr);
  // The holes line up with four of the points; the middle is left out, as the gem is there.
  for (double x : {28.0, 39.0, 61.0, 72.0}) {
    cairo_new_path(cr);
    cairo_arc(cr, x, 49.5, 2.4, 0, 2 * M_PI);
    Grey(cr, kDetail);
    cairo_fill(cr);
  }
}

void Jack(cairo_t* cr) {
  // A feathered cap: the feather sweeps up to the right behind the crown of the cap.
  cairo_new_path(cr);
  cairo_move_to(cr, 58, 26);
  cairo_curve_to(cr, 70, 12, 82, 5, 96, 2);
  cairo_curve_to(cr, 88, 14, 78, 26, 64, 36);
  cairo_close_path(cr);
  Grey(cr, kShade);
  cairo_fill(cr);
  cairo_new_path(cr);
  // The quill is cut before the cap is painted, so the cap covers its lower end along with the
  // feather's base.
  cairo_move_to(cr, 61, 31);
  cairo_curve_to(cr, 72, 19, 83, 9, 95, 3);
  Grey(cr, kDetail);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 18, 46);
  cairo_curve_to(cr, 16, 24, 34, 13, 52, 13);
  cairo_curve_to(cr, 70, 13, 84, 26, 82, 46);
  cairo_close_path(cr);
  Grey(cr, kMain);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 50, 14);
  cairo_curve_to(cr, 42, 22, 40, 34, 42, 45);
  cairo_move_to(cr, 56, 14);
  cairo_curve_to(cr, 64, 22, 66, 34, 64, 45);
  Grey(cr, kShade);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  cairo_new_path(cr);
  // The brim overlaps the cap's lower edge, at 46, and hides the ends of the seams.
  RoundedRect(cr, 11, 43, 78, 12, 6);
  Grey(cr, kMain);
  cairo_fill(cr);
  for (double x : {25.0, 40.0, 55.0, 70.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, 45.5);
    cairo_line_to(cr, x + 4, 49);
    cairo_line_to(cr, x, 52.5);
    cairo_line_to(cr, x - 4, 49);
    cairo_close_path(cr);
    Grey(cr, kDetail);
    cairo_fill(cr);
  }
  Ball(cr, 52, 10, 4.5);
}

}  // namespace

void CourtEmblem::Draw(cairo_t* cr, int suit, int court, double x, double y, double w, double h) {
  cairo_save(cr);
  // The smaller side sets the scale, so the emblem is never distorted. In a box of 80 by 120 the
  // scale is 0.8 and the drawing starts 20 down.
  const double s = std::min(w, h) / 100.0;
  cairo_translate(cr, x + (w - 100 * s) / 2, y + (h - 100 * s) / 2);
  cairo_scale(cr, s, s);
  switch (court) {
    case 0: Jack(cr); break;
    case 1: Queen(cr); break;
    default: King(cr); break;
  }
  // King and Queen end by cutting holes, so the context is still erasing here. Without this reset
  // their suit sign would be rubbed out instead of drawn.
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  // Centred at 80 with a height of 36, the sign takes up about 62 to 98, clear of the headgear,
  // which ends at 55.
  SuitShape::Fill(cr, suit, 50, 80, 36, kMain, kMain, kMain);
  cairo_restore(cr);
}

}  // namespace solitaire::art
