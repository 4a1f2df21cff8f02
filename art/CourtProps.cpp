/*
 * Picks the colours of a court figure and paints its props as flat cairo shapes at fixed
 * design-box coordinates, so the transform set by the caller decides size and place. A prop builds
 * a path and hands it to FillInk, which paints it and leaves the path empty for the next shape.
 * Overlaps are settled by drawing order alone: what comes later hides the joints of what came
 * before, so reordering shapes changes the picture. The props that depend on the suit take their
 * colours from the palette made by CourtPalette::For.
 */
#include "art/CourtProps.h"

#include <cmath>
#include <utility>

#include "platform/art/ArtPaint.h"

namespace solitaire::art {

using namespace platform;
using namespace platform::art;

namespace {

// Short names for CourtPalette::For, which lies outside CourtProps; inside the CourtProps methods
// the class constants of the same names are found first.
constexpr std::uint32_t kRed = CourtProps::kRed, kBlue = CourtProps::kBlue, kGold = CourtProps::kGold,
                        kBlack = CourtProps::kBlack;

}  // namespace

CourtPalette CourtPalette::For(int suit, int court) {
  CourtPalette p;
  switch (suit) {
    case 0: p = {kRed, kGold, kBlue}; break;
    case 1: p = {kRed, kBlue, kGold}; break;
    case 2: p = {kBlue, kRed, kGold}; break;
    default: p = {kBlack, kRed, kGold}; break;
  }
  // The jack wears the colours the other way round, so the three courts of a suit differ at a glance.
  if (court == 0 && suit != 3) std::swap(p.robe, p.band);
  // Only the jack of suit 0 gets here: red, gold, blue is swapped to gold, red, blue, and the trim
  // then turns red. Cap relies on this trim when it picks its headband colour.
  if (p.robe == kGold) p.trim = kRed;
  return p;
}

// Fills the current path with a colour and strokes it with the ink outline.
void CourtProps::FillInk(cairo_t* cr, std::uint32_t color, double line) {
  SetHex(cr, color);
  // The path must survive the fill so that the outline follows the same shape; the stroke at the
  // end then clears it.
  cairo_fill_preserve(cr);
  SetHex(cr, kInk);
  cairo_set_line_width(cr, line);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void CourtProps::Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // The unit circle is stretched only while the path is built. Restoring before anyone strokes
  // keeps the pen round, so the outline has an even width. Both radii must be non-zero, since
  // cairo puts the context into an error state on a zero scale.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // Without a new sub-path, cairo would join the current point to the start of the arc with a
  // straight line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void CourtProps::Dot(cairo_t* cr, double cx, double cy, double r, std::uint32_t color) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  FillInk(cr, color, 0.6);
}

void CourtProps::Sword(cairo_t* cr) {
  // Blade, crossguard, grip and pommel, upright on the right side, behind the shoulder.
  cairo_new_path(cr);
  cairo_move_to(cr, 84, 3);
  cairo_line_to(cr, 87, 10);
  cairo_line_to(cr, 87, 86);
  cairo_line_to(cr, 81, 86);
  cairo_line_to(cr, 81, 10);
  cairo_close_path(cr);
  FillInk(cr, 0xDCE3E8);
  // The groove runs along the middle of the blade, x = 84 between 81 and 87, and is only stroked,
  // in a paler grey than the ink.
  cairo_move_to(cr, 84, 12);
  cairo_line_to(cr, 84, 84);
  SetHex(cr, 0x9AA7B0);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  cairo_new_path(cr);
  // The guard starts at y = 85, one unit above the blade's end at 86, and so covers that edge.
  RoundedRect(cr, 74, 85, 20, 4.5, 2);
  FillInk(cr, kGold);
  cairo_new_path(cr);
  cairo_rectangle(cr, 82, 89.5, 4, 12);
  FillInk(cr, 0x7A4A25);
  Dot(cr, 84, 103.5, 2.6, kGold);
}

void CourtProps::Halberd(cairo_t* cr) {
  // Shaft on the left, a spear point and an axe blade at its head.
  cairo_new_path(cr);
  // The shaft is centred on x = 16, under the spear point, and runs from 14 to 110, so it meets
  // the divider. The point is drawn afterwards down to y = 16 and hides the shaft's top.
  cairo_rectangle(cr, 14.3, 14, 3.4, 96);
  FillInk(cr, 0x8A5A2B);
  cairo_new_path(cr);
  cairo_move_to(cr, 16, 1.5);
  cairo_curve_to(cr, 19.5, 6, 20, 11, 16, 16);
  cairo_curve_to(cr, 12, 11, 12.5, 6, 16, 1.5);
  cairo_close_path(cr);
  FillInk(cr, 0xDCE3E8);
  cairo_new_path(cr);
  cairo_move_to(cr, 17.5, 17);
  cairo_curve_to(cr, 25, 15, 28, 20, 28, 26);
  cairo_curve_to(cr, 24, 24, 20, 25, 17.5, 28);
  cairo_close_path(cr);
  FillInk(cr, 0xDCE3E8);
}

void CourtProps::Tulip(cairo_t* cr, const CourtPalette& p) {
  // Stem and leaf, then three petals, held in front of the robe on the left.
  cairo_new_path(cr);
  cairo_move_to(cr, 24, 97);
  cairo_curve_to(cr, 22, 82, 18, 70, 19, 60);
  SetHex(cr, 0x2E7D32);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 21, 80);
  cairo_curve_to(cr, 12, 78, 9, 72, 10, 66);
  cairo_curve_to(cr, 16, 69, 20, 73, 21, 80);
  cairo_close_path(cr);
  FillInk(cr, 0x43A047, 0.7);
  // The flower must stand out from the robe behind it: gold petals on a red robe, red ones on any
  // other.
  const std::uint32_t petal = p.robe == kRed ? kGold : kRed;
  cairo_new_path(cr);
  cairo_move_to(cr, 19, 61);
  cairo_curve_to(cr, 12, 60, 11, 52, 13, 46);
  cairo_curve_to(cr, 15, 50, 17, 51, 19, 48);
  cairo_curve_to(cr, 21, 51, 23, 50, 25, 46);
  cairo_curve_to(cr, 27, 52, 26, 60, 19, 61);
  cairo_close_path(cr);
  FillInk(cr, petal, 0.8);
}

void CourtProps::Crown(cairo_t* cr, const CourtPalette& p, bool king) {
  // The crown spans x 35 to 65 for the king and 38 to 62 for the queen, both centred on 50.
  // Smaller y is higher, so the king's points also rise further above the band.
  const double band = king ? 26 : 28, top = king ? 11 : 17, valley = band - (king ? 3 : 2);
  const double left = king ? 35 : 38, right = king ? 65 : 62;
  // Velvet cap inside the crown.
  cairo_new_path(cr);
  cairo_move_to(cr, left + 2, band);
  cairo_curve_to(cr, left + 4, top + 2, right - 4, top + 2, right - 2, band);
  cairo_close_path(cr);
  // A gold cap would vanish against the gold crown, so a gold band colour gives way to red, as for
  // the queen and king of suit 0.
  FillInk(cr, p.band == kGold ? kRed : p.band, 0.7);
  // Points, then the band with its jewels.
  cairo_new_path(cr);
  cairo_move_to(cr, left, band + 0.5);
  const int points = 5;
  // Each point after the first is preceded by a valley half a step to its left. For the king the
  // tips fall at x = 35, 42.5, 50, 57.5, 65 with y = 13, 15, 11, 15, 13, and the valleys at y =
  // 23, the first at x = 38.75.
  for (int i = 0; i < points; ++i) {
    const double x = left + (right - left) * i / (points - 1);
    const double tip = (i == 2) ? top : top + (i % 2 ? 4 : 2);
    if (i > 0) cairo_line_to(cr, x - (right - left) / (2.0 * (points - 1)), valley);
    cairo_line_to(cr, x, tip);
  }
  cairo_line_to(cr, right, band + 0.5);
  cairo_close_path(cr);
  FillInk(cr, kGold);
  // Repeats the x and tip formulas of the loop above so that the balls sit on the points; change
  // both together.
  for (int i = 0; i < points; ++i) {
    const double x = left + (right - left) * i / (points - 1);
    const double tip = (i == 2) ? top : top + (i % 2 ? 4 : 2);
    Dot(cr, x, tip - 1, king ? 1.9 : 1.6, i == 2 ? kWhite : kGold);
  }
  cairo_new_path(cr);
  // Drawn after the points, so it covers their lower edge at band + 0.5. The jewels below use half
  // its height, 3 of 6 or 2.5 of 5, to sit on its middle line.
  RoundedRect(cr, left - 1, band, right - left + 2, king ? 6 : 5, 1.5);
  FillInk(cr, kGold);
  Dot(cr, 50, band + (king ? 3 : 2.5), 1.8, kRed);
  Dot(cr, 42.5, band + (king ? 3 : 2.5), 1.4, kBlue);
  Dot(cr, 57.5, band + (king ? 3 : 2.5), 1.4, kBlue);
}

void CourtProps::Cap(cairo_t* cr, const CourtPalette& p) {
  // A feathered beret worn at a slant.
  cairo_new_path(cr);
  // The feather goes first so that the beret, painted later, covers its root.
  cairo_move_to(cr, 60, 24);
  cairo_curve_to(cr, 64, 14, 70, 7, 77, 4);
  cairo_curve_to(cr, 76, 13, 71, 22, 65, 30);
  cairo_close_path(cr);
  FillInk(cr, kWhite, 0.7);
  cairo_new_path(cr);
  cairo_move_to(cr, 62, 27);
  cairo_curve_to(cr, 66, 17, 71, 10, 76, 5);
  SetHex(cr, 0x9AA3AB);
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 33, 34);
  cairo_curve_to(cr, 31, 22, 44, 16, 54, 17);
  cairo_curve_to(cr, 64, 18, 71, 24, 68, 32);
  cairo_close_path(cr);
  FillInk(cr, p.band);
  cairo_new_path(cr);
  RoundedRect(cr, 34, 30, 34, 5.5, 2.5);
  // With the palettes from For, this comes out gold for all four jacks: suit 0 has a red trim but
  // a gold robe, the others have a gold trim.
  FillInk(cr, p.trim == kGold ? kGold : p.robe);
  Dot(cr, 51, 32.75, 1.6, kWhite);
}

}  // namespace solitaire::art
