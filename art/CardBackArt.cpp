/*
 * Paints one card back and adds it to the catalogue. Build lays down the white card, fills the
 * coloured field inside its border, clips to that field and calls the pattern chosen by the index;
 * a sheen follows, then an inner frame. The pattern functions share the Field geometry and take
 * the card width as their unit, so line spacing and motifs scale with the card. They draw past the
 * field's edges on purpose and rely on the clip set by Build to trim them.
 */
#include "art/CardBackArt.h"

#include <algorithm>
#include <cmath>

#include "art/ArtNames.h"
#include "platform/art/ArtPaint.h"
#include "platform/art/CairoCanvas.h"

namespace solitaire::art {

using namespace platform;
using namespace platform::art;

namespace {

// The coloured area inside the white border, in pixels, with its corner radius; patterns are laid
// out from its centre.
struct Field {
  double x, y, w, h, r;
  double cx() const { return x + w / 2; }
  double cy() const { return y + h / 2; }
};

void Lattice(cairo_t* cr, const Field& f, double unit) {
  const double step = unit * 0.11;
  cairo_set_line_width(cr, Hairline(unit, 0.008));
  cairo_set_source_rgba(cr, 0.72, 0.83, 1.0, 0.45);
  // Diagonals both ways through the centre, so the pattern is symmetric under a half turn.
  const double span = f.w + f.h;
  // Each pass adds one line in either direction, shifted sideways by d. A span of width plus
  // height is long enough for the lines to cross the whole field at 45°.
  for (double d = -span; d <= span; d += step) {
    cairo_move_to(cr, f.cx() + d - span, f.cy() - span);
    cairo_line_to(cr, f.cx() + d + span, f.cy() + span);
    cairo_move_to(cr, f.cx() + d + span, f.cy() - span);
    cairo_line_to(cr, f.cx() + d - span, f.cy() + span);
  }
  cairo_stroke(cr);
  cairo_set_source_rgba(cr, 0.85, 0.92, 1.0, 0.8);
  for (double i = -20; i <= 20; ++i) {
    for (double j = -20; j <= 20; ++j) {
      const double x = f.cx() + (i + j) * step / 2, y = f.cy() + (i - j) * step / 2;
      // Dots whose centre lies outside the field are skipped; one just inside may still overlap
      // the edge, where the clip cuts it.
      if (x < f.x || x > f.x + f.w || y < f.y || y > f.y + f.h) continue;
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, unit * 0.012, 0, 2 * M_PI);
    }
  }
  cairo_fill(cr);
}

void Rosettes(cairo_t* cr, const Field& f, double unit) {
  const double step = unit * 0.25, r = step / 2;
  cairo_set_line_width(cr, Hairline(unit, 0.009));
  cairo_set_source_rgba(cr, 1.0, 0.82, 0.62, 0.55);
  for (int i = -4; i <= 4; ++i) {
    for (int j = -6; j <= 6; ++j) {
      // Odd rows move half a step, and 0.866 is the sine of 60°, so each rosette is equally far
      // from its six neighbours. The test j & 1 also holds for negative odd rows.
      const double cx = f.cx() + i * step + ((j & 1) ? step / 2 : 0), cy = f.cy() + j * step * 0.866;
      // Six petals: circles through the centre, the old compass rosette.
      for (int k = 0; k < 6; ++k) {
        // Each circle has radius r / 2 and its centre r / 2 out, so it passes through the
        // rosette's middle and reaches r, half the way to the next one.
        const double a = k * M_PI / 3;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + r * std::cos(a) * 0.5, cy + r * std::sin(a) * 0.5, r * 0.5, 0, 2 * M_PI);
      }
    }
  }
  // One stroke for the whole pattern: the colour is translucent, and separate strokes would darken
  // or brighten wherever circles overlap.
  cairo_stroke(cr);
}

void Chevrons(cairo_t* cr, const Field& f, double unit) {
  const double step = unit * 0.075, tooth = unit * 0.1;
  cairo_set_line_width(cr, Hairline(unit, 0.022));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  for (int row = -14; row <= 14; ++row) {
    const double y = f.cy() + row * step;
    // Odd rows are fainter; row % 2 is -1 for negative odd rows, which still counts as true. Rows
    // differ in colour, so each needs its own stroke.
    cairo_set_source_rgba(cr, 0.75, 1.0, 0.85, row % 2 ? 0.18 : 0.34);
    // Chevrons point up in the top half and down in the bottom half: the same after a half turn.
    const double dir = row < 0 ? -1 : (row > 0 ? 1 : 0);
    cairo_move_to(cr, f.x - tooth, y);
    for (double x = f.x - tooth; x <= f.x + f.w + tooth; x += tooth) {
      // Counts teeth outwards from the centre and flips the direction on every second one, giving
      // a zigzag. In row 0 dir is 0, so that line is flat.
      const double phase = std::fmod(std::abs(x - f.cx()) / tooth, 2.0);
      cairo_line_to(cr, x + tooth / 2, y + dir * tooth * 0.35 * (phase < 1 ? 1 : -1));
      cairo_line_to(cr, x + tooth, y);
    }
    cairo_stroke(cr);
  }
}

void Sunburst(cairo_t* cr, const Field& f, double unit) {
  const int rays = 48;
  // The full diagonal, twice the distance from centre to corner, so the rays' outer ends always
  // fall outside the field.
  const double reach = std::hypot(f.w, f.h);
  // Steps by two: 24 wedges of 7.5° with equal gaps between them.
  for (int i = 0; i < rays; i += 2) {
    const double a0 = i * 2 * M_PI / rays, a1 = (i + 1) * 2 * M_PI / rays;
    cairo_move_to(cr, f.cx(), f.cy());
    cairo_line_to(cr, f.cx() + reach * std::cos(a0), f.cy() + reach * std::sin(a0));
    cairo_line_to(cr, f.cx() + reach * std::cos(a1), f.cy() + reach * std::sin(a1));
    cairo_close_path(cr);
  }
  // Half of reach is the distance to the corners, so the glow is faintest exactly there.
  cairo_pattern_t* glow = cairo_pattern_create_radial(f.cx(), f.cy(), 0, f.cx(), f.cy(), reach * 0.5);
  cairo_pattern_add_color_stop_rgba(glow, 0, 0.95, 0.78, 0.35, 0.45);
  cairo_pattern_add_color_stop_rgba(glow, 1, 0.95, 0.78, 0.35, 0.08);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  // A gold lozenge in the middle with a smaller dark one inside.
  for (int k = 0; k < 2; ++k) {
    const double rw = unit * (k ? 0.11 : 0.17), rh = unit * (k ? 0.16 : 0.25);
    cairo_move_to(cr, f.cx(), f.cy() - rh);
    cairo_line_to(cr, f.cx() + rw, f.cy());
    cairo_line_to(cr, f.cx(), f.cy() + rh);
    cairo_line_to(cr, f.cx() - rw, f.cy());
    cairo_close_path(cr);
    if (k == 0)
      SetHex(cr, 0xE8B94A);
    else
      SetHex(cr, 0x141B2D);
    cairo_fill(cr);
  }
  cairo_arc(cr, f.cx(), f.cy(), unit * 0.035, 0, 2 * M_PI);
  SetHex(cr, 0xE8B94A);
  cairo_fill(cr);
  // Gold double frame.
  for (int k = 0; k < 2; ++k) {
    // The insets are 0.05 and 0.08 of the card width, the outer line being the heavier; the radius
    // shrinks with the inset but stays at least 1.
    const double in = unit * (0.05 + k * 0.03);
    RoundedRect(cr, f.x + in, f.y + in, f.w - 2 * in, f.h - 2 * in, std::max(1.0, f.r - in / 2));
    cairo_set_line_width(cr, Hairline(unit, k ? 0.008 : 0.016));
    SetHex(cr, 0xE8B94A, 0.9);
    cairo_stroke(cr);
  }
}

// Eight corners, 45° apart, alternating between r and 0.32 r, make a four-pointed star. Only the
// path is added, so Stars can fill them all at once.
void Star(cairo_t* cr, double cx, double cy, double r) {
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4 - M_PI / 2, rr = (i % 2) ? r * 0.32 : r;
    if (i == 0)
      cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    else
      cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
}

void Stars(cairo_t* cr, const Field& f, double unit) {
  const double step = unit * 0.16;
  for (int j = -8; j <= 8; ++j) {
    for (int i = -5; i <= 5; ++i) {
      const double cx = f.cx() + i * step + ((j & 1) ? step / 2 : 0), cy = f.cy() + j * step * 0.8;
      Star(cr, cx, cy, unit * ((i + j) % 2 ? 0.035 : 0.055));
    }
  }
  cairo_set_source_rgba(cr, 1.0, 0.9, 1.0, 0.55);
  cairo_fill(cr);
}

}  // namespace

void CardBackArt::Build(ArtCatalogue& catalogue, int index, int w, int h) {
  struct Style {
    std::uint32_t top, bottom, line;
  };
  const Style styles[kCount] = {{0x2559B8, 0x183F88, 0x9CC0FF},
                                {0xC22433, 0x8A1320, 0xFFC9A0},
                                {0x1E8552, 0x115A35, 0xA8F0C6},
                                {0x1A2340, 0x0B1020, 0xE8B94A},
                                {0x6A35A3, 0x3F1D66, 0xE6C8FF}};
  // Only the palette index is clamped. An index above 4 takes the last palette and the default
  // Stars pattern but is catalogued under its own number.
  const Style& s = styles[std::clamp(index, 0, kCount - 1)];
  CairoCanvas canvas(w, h);
  cairo_t* cr = canvas.Cr();
  const double unit = w;
  // White card with a thin edge, then the coloured field inside the border.
  CardPath(cr, w, h, 0);
  SetHex(cr, 0xA9A9A4);
  cairo_fill(cr);
  CardPath(cr, w, h, Hairline(w, 0.009));
  SetHex(cr, 0xFFFFFF);
  cairo_fill(cr);
  // Rounded to whole pixels so the field's straight edges stay sharp: a card 200 wide gets a
  // border of 13.
  const double m = std::round(w * 0.065);
  const Field f{m, m, w - 2 * m, h - 2 * m, std::max(1.0, CardRadius(w) - m * 0.6)};
  RoundedRect(cr, f.x, f.y, f.w, f.h, f.r);
  SetVerticalGradient(cr, f.y, f.y + f.h, Hex(s.top), Hex(s.bottom));
  // The path must survive the fill because the clip below uses the same outline.
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  switch (index) {
    case 0: Lattice(cr, f, unit); break;
    case 1: Rosettes(cr, f, unit); break;
    case 2: Chevrons(cr, f, unit); break;
    case 3: Sunburst(cr, f, unit); break;
    default: Stars(cr, f, unit); break;
  }
  // Soft light from the top, the same on every back.
  cairo_pattern_t* sheen = cairo_pattern_create_linear(0, f.y, 0, f.y + f.h);
  cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.14);
  cairo_pattern_add_color_stop_rgba(sheen, 0.5, 1, 1, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(sheen, 1, 0, 0, 0, 0.1);
  cairo_set_source(cr, sheen);
  cairo_paint(cr);
  cairo_pattern_destroy(sheen);
  // Ends the clip, so the frame is drawn without it.
  cairo_restore(cr);
  // Sunburst, index 3, has already drawn its own double frame.
  if (index != 3) {
    const double in = w * 0.035;
    RoundedRect(cr, f.x + in, f.y + in, f.w - 2 * in, f.h - 2 * in, std::max(1.0, f.r - in / 2));
    cairo_set_line_width(cr, Hairline(w, 0.012));
    SetHex(cr, s.line, 0.75);
    cairo_stroke(cr);
  }
  catalogue.Add(ArtNames::Back(index), canvas.ToBitmap());
}

}  // namespace solitaire::art
