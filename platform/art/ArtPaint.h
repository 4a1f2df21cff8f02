#pragma once
// Small drawing helpers shared by the art: colours given as 0xRRGGBB, rounded rectangles, gradients,
// soft shadows and glows made of stacked translucent shapes (Cairo has no blur).

#include <cairo.h>

#include <cstdint>

namespace platform::art {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

// 0xRRGGBB to channels in 0..1.
Rgb Hex(std::uint32_t rgb);
// a + (b - a) * t per channel.
Rgb Mix(Rgb a, Rgb b, double t);
// Towards white (amount > 0) or black (amount < 0), amount in -1..1.
Rgb Shade(Rgb c, double amount);

void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);
void SetHex(cairo_t* cr, std::uint32_t rgb, double alpha = 1.0);

// Appends a rounded rectangle as a closed sub-path; the radius is clamped to half the shorter side.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);

// A vertical linear gradient from `top` at y0 to `bottom` at y1, set as the source.
void SetVerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1.0);

// Fills a soft shadow under a rounded rectangle: `spread` pixels of fall-off, peak opacity `alpha`,
// moved down by `dropY`.
void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double spread, double alpha,
                double dropY);

// Strokes a glow around a rounded rectangle: rings growing outwards by `spread` pixels, fading out.
void Glow(cairo_t* cr, double x, double y, double w, double h, double radius, double spread, Rgb c, double alpha);

// Corner radius of a card of width w.
double CardRadius(double w);
// Appends the card outline (w × h, rounded corners) inset by `inset` pixels on every side.
void CardPath(cairo_t* cr, double w, double h, double inset);

// Width of a thin line: one pixel at least, else `fraction` of `size`.
double Hairline(double size, double fraction);

}  // namespace platform::art
