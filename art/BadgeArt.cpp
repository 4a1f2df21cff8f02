/*
 * Draws the medals, the result-line cup, the calendar cells and the selection halo with Cairo and
 * adds each to the catalogue as a finished bitmap. Build turns design units into pixels through
 * uiScale, then hands Emit one painting lambda per picture; Emit owns the canvas for just that
 * picture. Disc is shared, so a won calendar cell carries the same embossed star as a medal. The
 * halo is sized from the cell, so the two must be changed together.
 */
#include "art/BadgeArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "art/ArtNames.h"
#include "platform/art/ArtPaint.h"
#include "platform/art/CairoCanvas.h"

namespace solitaire::art {

using namespace platform;
using namespace platform::art;

namespace {

// The lambda runs before Emit returns, so callers can safely capture their locals by reference.
void Emit(ArtCatalogue& c, std::string_view name, int w, int h, const std::function<void(cairo_t*)>& paint) {
  CairoCanvas canvas(w, h);
  paint(canvas.Cr());
  c.Add(std::string(name), canvas.ToBitmap());
}

// Design units to whole pixels, never below 2, so a tiny scale can't ask for an empty canvas: 64
// units at 0.5 give 32, at 0.01 they give 2.
int Px(double units, double u) { return std::max(2, int(std::lround(units * u))); }

// Ten corners 36° apart, starting at the top; even ones lie at r, odd ones at r × inner. It only
// adds a closed path, so the caller chooses whether to fill, stroke or both.
void StarPath(cairo_t* cr, double cx, double cy, double r, double inner) {
  for (int i = 0; i < 10; ++i) {
    const double a = i * M_PI / 5 - M_PI / 2, rr = i % 2 ? r * inner : r;
    if (i == 0)
      cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    else
      cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
}

struct Metal {
  Rgb light, mid, dark;
  double alpha;
};

// A disc of metal with a rim and an embossed star.
void Disc(cairo_t* cr, double cx, double cy, double r, const Metal& m, double u) {
  // The layers are drawn opaque into a group and faded together at the end. Fading each one by
  // itself would let the rim show through the face and star.
  cairo_push_group(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  SetColor(cr, m.dark);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r * 0.9, 0, 2 * M_PI);
  // The inner circle sits up and to the left, which places the highlight there. The gradient ends
  // at r but the face at 0.9 r, so the solid dark rim stays distinct.
  cairo_pattern_t* face = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(face, 0, m.light.r, m.light.g, m.light.b);
  cairo_pattern_add_color_stop_rgb(face, 0.75, m.mid.r, m.mid.g, m.mid.b);
  cairo_pattern_add_color_stop_rgb(face, 1, m.dark.r, m.dark.g, m.dark.b);
  cairo_set_source(cr, face);
  cairo_fill(cr);
  cairo_pattern_destroy(face);
  cairo_arc(cr, cx, cy, r * 0.76, 0, 2 * M_PI);
  SetColor(cr, m.dark, 0.6);
  cairo_set_line_width(cr, 2 * u);
  cairo_stroke(cr);
  StarPath(cr, cx, cy + r * 0.02, r * 0.56, 0.45);
  SetColor(cr, Shade(m.light, 0.3));
  // Keeps the star's path for the outline stroked below.
  cairo_fill_preserve(cr);
  SetColor(cr, m.dark, 0.8);
  cairo_set_line_width(cr, 1.6 * u);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, m.alpha);
}

void Medal(cairo_t* cr, int w, int h, const Metal& m, Rgb ribbonA, Rgb ribbonB, double u) {
  // The disc is placed from the bottom, 4 units clear of the edge; the height left above it is for
  // the ribbon.
  const double cx = w / 2.0, r = w * 0.42, cy = h - r - 4 * u;
  // Two ribbon tails meeting behind the disc.
  cairo_push_group(cr);
  // The sign of side mirrors the tail. Each lower end reaches past the middle, so the tails cross
  // there, with the right one on top.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, cx + side * w * 0.08, cy);
    cairo_line_to(cr, cx + side * w * 0.36, 2 * u);
    cairo_line_to(cr, cx + side * w * 0.36 - side * w * 0.26, 2 * u);
    cairo_line_to(cr, cx - side * w * 0.14, cy - r * 0.2);
    cairo_close_path(cr);
    SetColor(cr, side < 0 ? ribbonA : ribbonB);
    cairo_fill_preserve(cr);
    SetColor(cr, Shade(ribbonA, -0.35));
    cairo_set_line_width(cr, 1.5 * u);
    cairo_stroke(cr);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, m.alpha);
  // The shadow's strength follows the metal's alpha, so the faded None medal doesn't cast a full
  // one.
  SoftShadow(cr, cx - r, cy - r, 2 * r, 2 * r, r, 4 * u, 0.3 * m.alpha, 3 * u);
  Disc(cr, cx, cy, r, m, u);
}

}  // namespace

void BadgeArt::Build(ArtCatalogue& catalogue, const ArtSizeClass& size) {
  const double u = size.uiScale;
  const int mw = Px(150, u), mh = Px(190, u);
  // Both tables are indexed by medal type, in the order ArtNames::Medal uses: 0 None, 1 Bronze, 2
  // Silver, 3 Gold.
  const Metal metals[4] = {{Hex(0xE3E6EA), Hex(0xB8BEC6), Hex(0x8A929C), 0.55},
                           {Hex(0xF3B982), Hex(0xB86E34), Hex(0x70401A), 1.0},
                           {Hex(0xFAFBFC), Hex(0xBCC3CB), Hex(0x79838E), 1.0},
                           {Hex(0xFFEE9E), Hex(0xF2B11F), Hex(0xA46A05), 1.0}};
  const Rgb ribbons[4][2] = {{Hex(0xA0A7B0), Hex(0x8A919A)},
                             {Hex(0x2E6FD0), Hex(0xD0384A)},
                             {Hex(0x2E6FD0), Hex(0xD0384A)},
                             {Hex(0x2E6FD0), Hex(0xD0384A)}};
  for (int i = 0; i < 4; ++i) {
    Emit(catalogue, ArtNames::Medal(i), mw, mh,
         [&](cairo_t* cr) { Medal(cr, mw, mh, metals[i], ribbons[i][0], ribbons[i][1], u); });
  }

  const int cup = Px(64, u);
  Emit(catalogue, ArtNames::kMarkCup, cup, cup, [&](cairo_t* cr) {
    const double s = cup / 64.0;
    // From here on the cup is drawn on a 64 × 64 grid; the scale applies to line widths too, so
    // they need no factor u.
    cairo_scale(cr, s, s);
    cairo_pattern_t* gold = cairo_pattern_create_linear(10, 0, 54, 0);
    cairo_pattern_add_color_stop_rgb(gold, 0, 0.95, 0.66, 0.1);
    cairo_pattern_add_color_stop_rgb(gold, 0.4, 1.0, 0.9, 0.45);
    cairo_pattern_add_color_stop_rgb(gold, 1, 0.8, 0.5, 0.05);
    // Handles, bowl, stem and foot.
    cairo_set_line_width(cr, 4);
    cairo_arc(cr, 15, 20, 7, M_PI * 0.5, M_PI * 1.5);
    // Without a new sub-path Cairo would draw a line from the left handle to the right one.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 49, 20, 7, M_PI * 0.5, -M_PI * 0.5);
    SetHex(cr, 0xC98A0E);
    cairo_stroke(cr);
    cairo_move_to(cr, 14, 8);
    cairo_line_to(cr, 50, 8);
    cairo_curve_to(cr, 50, 28, 44, 38, 32, 40);
    cairo_curve_to(cr, 20, 38, 14, 28, 14, 8);
    cairo_close_path(cr);
    cairo_rectangle(cr, 28, 39, 8, 9);
    cairo_move_to(cr, 20, 56);
    cairo_line_to(cr, 44, 56);
    cairo_line_to(cr, 40, 47);
    cairo_line_to(cr, 24, 47);
    cairo_close_path(cr);
    cairo_set_source(cr, gold);
    cairo_fill_preserve(cr);
    SetHex(cr, 0x9A6304);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
    StarPath(cr, 32, 21, 7.5, 0.45);
    SetHex(cr, 0xFFF6D0);
    cairo_fill(cr);
  });

  const int cell = Px(112, u);
  const double cr0 = 18 * u;
  for (bool won : {false, true}) {
    Emit(catalogue, won ? ArtNames::kCalendarCellComplete : ArtNames::kCalendarCell, cell, cell, [&](cairo_t* cr) {
      const double m = 3 * u;
      RoundedRect(cr, m, m, cell - 2 * m, cell - 2 * m, cr0);
      SetVerticalGradient(cr, m, cell - m, won ? Hex(0x39B873) : Hex(0x5A92DE), won ? Hex(0x1F8A4F) : Hex(0x3C6FBE));
      cairo_fill_preserve(cr);
      cairo_set_source_rgba(cr, 0, 0, 0, 0.22);
      cairo_set_line_width(cr, 2 * u);
      cairo_stroke(cr);
      RoundedRect(cr, m + 3 * u, m + 3 * u, cell - 2 * m - 6 * u, (cell - 2 * m) * 0.45, cr0 * 0.8);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
      cairo_fill(cr);
      if (won) {
        const Metal gold{Hex(0xFFEE9E), Hex(0xF2B11F), Hex(0xA46A05), 1.0};
        Disc(cr, cell / 2.0, cell / 2.0, cell * 0.3, gold, u);
      }
    });
  }
  const int halo = Px(152, u);
  Emit(catalogue, ArtNames::kCalendarHalo, halo, halo, [&](cairo_t* cr) {
    // The margin between halo edge and cell: at scale 1, (152 - 112) / 2 = 20 pixels. The glow
    // gets the same value as its extent.
    const double in = (halo - cell) / 2.0;
    Glow(cr, in, in, cell, cell, cr0, in, Hex(0xFFE066), 0.9);
    RoundedRect(cr, in - 2 * u, in - 2 * u, cell + 4 * u, cell + 4 * u, cr0 + 2 * u);
    SetHex(cr, 0xFFE066);
    cairo_set_line_width(cr, 5 * u);
    cairo_stroke(cr);
  });
}

}  // namespace solitaire::art
