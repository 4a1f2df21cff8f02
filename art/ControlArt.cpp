/*
 * Fills the catalogue with the pictures that windows and the HUD are built from, painted with
 * cairo at one scale. Build works out sizes in design units times the scale, then hands Emit a
 * name, a pixel size, a painter and, for pictures meant to stretch, the slices that keep their
 * corners fixed. Emit trims the slices and registers the painter, which may run again later, so a
 * painter must depend on nothing but its own copies. Pictures laid over one another share their
 * sizes and margins, so changing one number can shift a whole group.
 */
#include "art/ControlArt.h"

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

// Default slices are all zero, which leaves the picture without fixed borders; the marks, switches
// and knob rely on that.
void Emit(ArtCatalogue& c, std::string_view name, int w, int h, const std::function<void(cairo_t*)>& paint,
          NineSlice slices = {}) {
  // At small scales rounding can make two slices meet; keep a middle row and column to stretch.
  auto fit = [](int& a, int& b, int size) {
    while (a + b >= size && (a > 0 || b > 0)) (a >= b ? a : b) -= 1;
  };
  // Takes pixels from the larger slice until at least one stays free between the two. The progress
  // bar at scale 0.5 is 18 pixels high with slices of 9 and 9; they fill it, so one drops to 8 and
  // a single row is left to stretch.
  fit(slices.left, slices.right, w);
  fit(slices.top, slices.bottom, h);
  // Kept to paint the picture again (a window holds it only as its texture), so every painter
  // captures by value.
  c.AddRepaintable(std::string(name), CanvasPainter(w, h, paint), slices);
}

// Rounds to whole pixels but never below 1, so a tiny scale can't give an empty picture: 4 units
// at 0.1 would round to 0 and becomes 1.
int Px(double units, double u) { return std::max(1, int(std::lround(units * u))); }

// The key ends at 3 + 88 + 8 = 99 of the picture's 104 units, which leaves room below for the
// shadow.
void Button(cairo_t* cr, double u, int w, Rgb base, bool pressed) {
  // A raised key: a darker lip under the face; pressed, the face sinks onto the lip and darkens.
  const double x = 4 * u, y = 3 * u, bw = w - 8 * u, faceH = 88 * u, lip = 8 * u, r = 24 * u;
  // Pressed, the face drops 6 of the lip's 8 units, so a 2-unit strip of lip still shows.
  const double sink = pressed ? lip * 0.75 : 0;
  const Rgb face = pressed ? Shade(base, -0.18) : base;
  // The height loses what the top gains through the sink, so the shadow's lower edge stays in
  // place when the button is pressed.
  SoftShadow(cr, x, y + sink, bw, faceH + lip - sink, r, 3 * u, pressed ? 0.18 : 0.3, 2 * u);
  // The lip is a copy of the face shifted down and painted first; the face then covers all but its
  // lower strip. It keeps the unpressed colour in both states.
  RoundedRect(cr, x, y + lip, bw, faceH, r);
  SetColor(cr, Shade(base, -0.38));
  cairo_fill(cr);
  RoundedRect(cr, x, y + sink, bw, faceH, r);
  SetVerticalGradient(cr, y + sink, y + sink + faceH, Shade(face, 0.22), Shade(face, -0.06));
  // The preserving fill keeps the outline so that the stroke below can reuse it.
  cairo_fill_preserve(cr);
  SetColor(cr, Shade(base, -0.3), 0.9);
  cairo_set_line_width(cr, 2 * u);
  cairo_stroke(cr);
  // A gloss line along the top.
  RoundedRect(cr, x + 5 * u, y + sink + 4 * u, bw - 10 * u, faceH * 0.45, r * 0.8);
  // The gradient fades out 44 units below the face's top and the gloss shape ends at 43.6, so the
  // gloss has no visible lower edge.
  cairo_pattern_t* gloss = cairo_pattern_create_linear(0, y + sink, 0, y + sink + faceH * 0.5);
  cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, pressed ? 0.12 : 0.3);
  cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0);
  cairo_set_source(cr, gloss);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this gives back only ours. Leaving it
  // out would leak a pattern on each repaint.
  cairo_pattern_destroy(gloss);
}

// Adds the path only; the caller fills or strokes it. With a radius of half the height the ends
// are half circles.
void Pill(cairo_t* cr, double x, double y, double w, double h) { RoundedRect(cr, x, y, w, h, h / 2); }

}  // namespace

void ControlArt::Build(ArtCatalogue& catalogue, const ArtSizeClass& size) {
  // Picture sizes and slices go through Px to whole pixels, while radii, insets and line widths
  // stay fractional.
  const double u = size.uiScale;
  const Rgb buttonColors[3] = {Hex(0x3A86E8), Hex(0x36B95A), Hex(0xF27A3A)};
  const int bw = Px(160, u), bh = Px(104, u);
  // A slice has to reach past the rounded corner or stretching will bend it. Here the corner ends
  // 4 + 24 = 28 units in from the side, within the 34 of the slice. The same sum limits the radii
  // and margins of the panels below.
  const NineSlice buttonSlices{Px(34, u), Px(32, u), Px(34, u), Px(40, u)};
  for (int c = 0; c < 3; ++c) {
    for (bool pressed : {false, true}) {
      // The copying capture takes the whole colour array along, so the painter outlives this call.
      Emit(
          catalogue, ArtNames::Button(c, pressed), bw, bh,
          [=](cairo_t* cr) { Button(cr, u, bw, buttonColors[c], pressed); }, buttonSlices);
    }
  }

  // These two are shared with the header below; its corners match the window's only while both use
  // the same values.
  const double margin = 20 * u, radius = 34 * u;
  const int pw = Px(200, u);
  const NineSlice windowSlices{Px(62, u), Px(62, u), Px(62, u), Px(66, u)};
  Emit(
      catalogue, ArtNames::kPanelWindow, pw, pw,
      [=](cairo_t* cr) {
        SoftShadow(cr, margin, margin, pw - 2 * margin, pw - 2 * margin, radius, margin * 0.9, 0.45, 5 * u);
        RoundedRect(cr, margin, margin, pw - 2 * margin, pw - 2 * margin, radius);
        SetVerticalGradient(cr, margin, pw - margin, Hex(0xFFFFFF), Hex(0xEEF1F5));
        cairo_fill_preserve(cr);
        SetHex(cr, 0xCFD6DF);
        cairo_set_line_width(cr, 2 * u);
        cairo_stroke(cr);
      },
      windowSlices);
  const int hh = Px(130, u);
  Emit(catalogue, ArtNames::kPanelHeader, pw, hh,
       [=](cairo_t* cr) {
         // Rounded on top like the window, square below; a darker rule closes it off.
         const double x = margin, y = margin, w = pw - 2 * margin, h = hh - margin, r = radius;
         // Starts a fresh outline, so the first arc isn't joined by a line to an earlier point.
         // The left side needs no call of its own: the second arc draws a line to its start.
         cairo_new_sub_path(cr);
         cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
         cairo_line_to(cr, x + w, y + h);
         cairo_line_to(cr, x, y + h);
         cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
         cairo_close_path(cr);
         SetVerticalGradient(cr, y, y + h, Hex(0x4A8BE8), Hex(0x2C63C2));
         cairo_fill(cr);
         // The body reaches the picture's bottom edge, as its height leaves out only the top
         // margin. The 3-unit rule lies within the 8-unit bottom slice, so it keeps its thickness
         // when the header grows.
         cairo_rectangle(cr, x, y + h - 3 * u, w, 3 * u);
         SetHex(cr, 0x1F4C9A);
         cairo_fill(cr);
       },
       {Px(62, u), Px(62, u), Px(62, u), Px(8, u)});
  const int rw = Px(120, u), rh = Px(84, u);
  Emit(catalogue, ArtNames::kPanelRow, rw, rh,
       [=](cairo_t* cr) {
         // The inset leaves room for the border: half of its 1.5 units falls outside the path,
         // which still stops 0.25 units short of the edge.
         RoundedRect(cr, u, u, rw - 2 * u, rh - 2 * u, 18 * u);
         SetVerticalGradient(cr, 0, rh, Hex(0xF4F7FB), Hex(0xE6EBF2));
         cairo_fill_preserve(cr);
         SetHex(cr, 0xD3DAE4);
         cairo_set_line_width(cr, 1.5 * u);
         cairo_stroke(cr);
       },
       {Px(24, u), Px(24, u), Px(24, u), Px(24, u)});
  const int mw = Px(160, u), mm = Px(14, u);
  Emit(catalogue, ArtNames::kPanelMenu, mw, mw,
       [=](cairo_t* cr) {
         SoftShadow(cr, mm, mm, mw - 2 * mm, mw - 2 * mm, 28 * u, mm, 0.5, 4 * u);
         RoundedRect(cr, mm, mm, mw - 2 * mm, mw - 2 * mm, 28 * u);
         SetVerticalGradient(cr, mm, mw - mm, Hex(0x262B35), Hex(0x171A21), 0.95);
         cairo_fill_preserve(cr);
         cairo_set_source_rgba(cr, 1, 1, 1, 0.14);
         cairo_set_line_width(cr, 2 * u);
         cairo_stroke(cr);
       },
       {Px(52, u), Px(52, u), Px(52, u), Px(52, u)});
  const int bar = Px(64, u);
  Emit(catalogue, ArtNames::kPanelBar, bar, bar,
       [=](cairo_t* cr) {
         cairo_rectangle(cr, 0, 0, bar, bar);
         cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, bar);
         cairo_pattern_add_color_stop_rgba(shade, 0, 0.02, 0.03, 0.05, 0.46);
         cairo_pattern_add_color_stop_rgba(shade, 1, 0.02, 0.03, 0.05, 0.32);
         cairo_set_source(cr, shade);
         cairo_fill(cr);
         cairo_pattern_destroy(shade);
         // The edge lines are at least one pixel thick, so they don't fade away at scales below 1.
         cairo_rectangle(cr, 0, 0, bar, std::max(1.0, u));
         cairo_rectangle(cr, 0, bar - std::max(1.0, u), bar, std::max(1.0, u));
         cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
         cairo_fill(cr);
       },
       {Px(4, u), Px(4, u), Px(4, u), Px(4, u)});
  const int tw = Px(120, u), th = Px(84, u);
  Emit(catalogue, ArtNames::kPanelToast, tw, th,
       [=](cairo_t* cr) {
         // The end's radius is 40 units and it starts 2 in, so it takes up exactly the 42 units of
         // the side slice.
         Pill(cr, 2 * u, 2 * u, tw - 4 * u, th - 4 * u);
         cairo_set_source_rgba(cr, 0.08, 0.09, 0.11, 0.88);
         cairo_fill(cr);
       },
       {Px(42, u), Px(40, u), Px(42, u), Px(40, u)});
  // Size and margin serve both the thumbnail and the selection mark, so the ring follows the
  // frame's edge when both are stretched over one rectangle.
  const int fw = Px(120, u), fm = Px(8, u);
  Emit(catalogue, ArtNames::kPanelThumbnail, fw, fw,
       [=](cairo_t* cr) {
         SoftShadow(cr, fm, fm, fw - 2 * fm, fw - 2 * fm, 18 * u, fm, 0.35, 3 * u);
         RoundedRect(cr, fm, fm, fw - 2 * fm, fw - 2 * fm, 18 * u);
         SetHex(cr, 0xFFFFFF);
         cairo_fill(cr);
       },
       {Px(32, u), Px(32, u), Px(32, u), Px(32, u)});
  Emit(catalogue, ArtNames::kMarkSelected, fw, fw,
       [=](cairo_t* cr) {
         Glow(cr, fm, fm, fw - 2 * fm, fw - 2 * fm, 18 * u, fm, Hex(0xFFC933), 0.8);
         RoundedRect(cr, fm, fm, fw - 2 * fm, fw - 2 * fm, 18 * u);
         SetHex(cr, 0xFFC933);
         cairo_set_line_width(cr, 6 * u);
         cairo_stroke(cr);
       },
       {Px(32, u), Px(32, u), Px(32, u), Px(32, u)});
  const int check = Px(64, u);
  Emit(catalogue, ArtNames::kMarkCheck, check, check, [=](cairo_t* cr) {
    const double c = check / 2.0, r = check * 0.42;
    SoftShadow(cr, c - r, c - r, 2 * r, 2 * r, r, 3 * u, 0.3, 2 * u);
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    SetHex(cr, 0x34C759);
    cairo_fill_preserve(cr);
    SetHex(cr, 0xFFFFFF);
    cairo_set_line_width(cr, 3.5 * u);
    cairo_stroke(cr);
    // The stroke above has cleared the circle's path, so the tick starts clean. Its points are
    // fractions of the radius and stay inside the disc.
    cairo_move_to(cr, c - r * 0.45, c + r * 0.02);
    cairo_line_to(cr, c - r * 0.1, c + r * 0.36);
    cairo_line_to(cr, c + r * 0.5, c - r * 0.32);
    cairo_set_line_width(cr, 6 * u);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  });
  const int radio = Px(56, u);
  for (bool on : {true, false}) {
    Emit(catalogue, on ? ArtNames::kRadioOn : ArtNames::kRadioOff, radio, radio, [=](cairo_t* cr) {
      // Both states use the same ring, so swapping the pictures moves nothing; only the dot is
      // extra.
      const double c = radio / 2.0, r = radio * 0.4;
      cairo_arc(cr, c, c, r, 0, 2 * M_PI);
      SetHex(cr, 0xFFFFFF);
      cairo_fill_preserve(cr);
      SetHex(cr, on ? 0x3A86E8 : 0xA9B1BC);
      cairo_set_line_width(cr, 4 * u);
      cairo_stroke(cr);
      if (on) {
        cairo_arc(cr, c, c, r * 0.52, 0, 2 * M_PI);
        SetHex(cr, 0x3A86E8);
        cairo_fill(cr);
      }
    });
  }
  const int sw = Px(132, u), sh = Px(72, u);
  for (bool on : {true, false}) {
    Emit(catalogue, on ? ArtNames::kSwitchOn : ArtNames::kSwitchOff, sw, sh, [=](cairo_t* cr) {
      // The track carries no knob. The knob's picture is as high as the track, and its radius of
      // 29 against the track's 34 leaves a 5-unit rim.
      Pill(cr, 2 * u, 2 * u, sw - 4 * u, sh - 4 * u);
      SetVerticalGradient(cr, 0, sh, on ? Hex(0x2FB552) : Hex(0xB9C0C9), on ? Hex(0x3BD063) : Hex(0xCDD2D9));
      cairo_fill_preserve(cr);
      cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
      cairo_set_line_width(cr, 2 * u);
      cairo_stroke(cr);
    });
  }
  const int knob = Px(72, u);
  Emit(catalogue, ArtNames::kSwitchKnob, knob, knob, [=](cairo_t* cr) {
    const double c = knob / 2.0, r = 29 * u;
    SoftShadow(cr, c - r, c - r, 2 * r, 2 * r, r, 4 * u, 0.35, 2 * u);
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    SetVerticalGradient(cr, c - r, c + r, Hex(0xFFFFFF), Hex(0xF0F2F5));
    cairo_fill(cr);
  });
  const int lw = Px(120, u), lh = Px(36, u);
  const NineSlice barSlices{Px(18, u), Px(17, u), Px(18, u), Px(17, u)};
  Emit(
      catalogue, ArtNames::kBarBack, lw, lh,
      [=](cairo_t* cr) {
        Pill(cr, u, u, lw - 2 * u, lh - 2 * u);
        cairo_set_source_rgba(cr, 0.06, 0.07, 0.09, 0.55);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
        cairo_set_line_width(cr, 1.5 * u);
        cairo_stroke(cr);
      },
      barSlices);
  Emit(
      catalogue, ArtNames::kBarFill, lw, lh,
      [=](cairo_t* cr) {
        // Same size and slices as the bar's back, but inset 3 units instead of 1, so the back
        // shows as a rim around the fill.
        Pill(cr, 3 * u, 3 * u, lw - 6 * u, lh - 6 * u);
        SetVerticalGradient(cr, 0, lh, Hex(0xFFE27A), Hex(0xF2A516));
        cairo_fill(cr);
        Pill(cr, 8 * u, 5 * u, lw - 16 * u, lh * 0.32);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_fill(cr);
      },
      barSlices);
  // A flat colour has no detail to scale, so the size is fixed in pixels.
  Emit(catalogue, ArtNames::kPixelWhite, 4, 4, [=](cairo_t* cr) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
  });
}

}  // namespace solitaire::art
