/*
 * Colour arithmetic on channels in 0..1 and the Cairo shapes built from it. RoundedRect is the
 * base: CardPath, SoftShadow and Glow all get their outlines from it. RoundedRect and CardPath
 * only append to the current path and leave painting to the caller, while SoftShadow and Glow
 * paint at once, so a path still pending on the context would be painted with their first layer.
 */
#include "platform/art/ArtPaint.h"

#include <algorithm>
#include <cmath>

namespace platform::art {

Rgb Hex(std::uint32_t rgb) { return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0}; }

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// An amount of -0.25 mixes a quarter of the way to black, which leaves each channel at 0.75 of its
// value.
Rgb Shade(Rgb c, double amount) { return amount >= 0 ? Mix(c, {1, 1, 1}, amount) : Mix(c, {0, 0, 0}, -amount); }

void SetColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void SetHex(cairo_t* cr, std::uint32_t rgb, double alpha) { SetColor(cr, Hex(rgb), alpha); }

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // A radius of 30 on a 100 x 40 rectangle becomes 20, so the arcs of the short sides meet without
  // crossing.
  const double r = std::max(0.0, std::min(radius, std::min(w, h) / 2));
  // Without a new sub-path the first arc would be joined by a line to the context's current point.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void SetVerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
  cairo_set_source(cr, p);
  // The context holds its own reference, so this drops only ours.
  cairo_pattern_destroy(p);
}

void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double spread, double alpha,
                double dropY) {
  // Stacked rounded rectangles, each a little larger and fainter: a cheap Gaussian-like fall-off.
  const int steps = std::clamp(int(spread), 3, 12);
  // The opacity of one layer, chosen so that all layers together reach `alpha` where they overlap:
  // 1 - (1 - each)^steps = alpha. With alpha 0.488 and 3 steps each layer gets 0.2, since 0.8^3 =
  // 0.512.
  const double each = 1.0 - std::pow(1.0 - alpha, 1.0 / steps);
  for (int i = steps; i >= 1; --i) {
    const double grow = spread * i / steps;
    RoundedRect(cr, x - grow, y - grow + dropY, w + 2 * grow, h + 2 * grow, radius + grow);
    cairo_set_source_rgba(cr, 0, 0, 0, each);
    cairo_fill(cr);
  }
}

void Glow(cairo_t* cr, double x, double y, double w, double h, double radius, double spread, Rgb c, double alpha) {
  const int steps = std::clamp(int(spread / 1.5), 3, 14);
  cairo_save(cr);
  for (int i = 0; i < steps; ++i) {
    // The middle of the ring's share of the spread. A spread of 6 gives 4 rings at t = 0.125,
    // 0.375, 0.625 and 0.875, whose opacity falls from about 0.77 to 0.016 of `alpha`.
    const double t = (i + 0.5) / steps;
    const double grow = spread * t;
    RoundedRect(cr, x - grow, y - grow, w + 2 * grow, h + 2 * grow, radius + grow);
    // Rings lie spread / steps apart; the extra 0.6 makes neighbours overlap, so no gaps show
    // between them.
    cairo_set_line_width(cr, spread / steps + 0.6);
    SetColor(cr, c, alpha * (1 - t) * (1 - t));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// A card 146 wide gets 10.95; below a width of 40 the minimum of 3 takes over.
double CardRadius(double w) { return std::max(3.0, w * 0.075); }

void CardPath(cairo_t* cr, double w, double h, double inset) {
  // Taking the inset off the radius keeps the corners concentric with the card's outer edge.
  RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, std::max(1.0, CardRadius(w) - inset));
}

double Hairline(double size, double fraction) { return std::max(1.0, size * fraction); }

}  // namespace platform::art
