/*
 * Registers the table's pictures that belong to no card face: holders, stock signs, card shadow
 * and highlight, particles and suit salutes. Build works out the sizes and passes each picture to
 * Emit as a painter, which may run long after Build has returned. Holders, shadow and highlight
 * follow the card size, while particles and salutes follow the interface scale. The holder
 * pictures start with the same Holder outline and then add their own sign.
 */
#include "art/TableArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "art/ArtNames.h"
#include "art/RankGlyph.h"
#include "art/SuitShape.h"
#include "platform/art/ArtFonts.h"
#include "platform/art/ArtPaint.h"
#include "platform/art/CairoCanvas.h"

namespace solitaire::art {

using namespace platform;
using namespace platform::art;

namespace {

// The outline every holder shares: a faint fill and a light rim, card size.
void Holder(cairo_t* cr, int w, int h) {
  const double line = Hairline(w, 0.02);
  CardPath(cr, w, h, line / 2);
  // The path is kept, since the rim is stroked along the same outline.
  cairo_set_source_rgba(cr, 1, 1, 1, 0.1);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
}

void RefreshArrow(cairo_t* cr, double cx, double cy, double r, double line) {
  // Three quarters and more of a circle, and an arrow head at its end: "turn the waste over".
  const double start = -M_PI * 0.35, end = start + M_PI * 1.62;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, line);
  cairo_arc(cr, cx, cy, r, start, end);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_stroke(cr);
  const double ex = cx + r * std::cos(end), ey = cy + r * std::sin(end);
  const double tx = -std::sin(end), ty = std::cos(end);  // direction of travel
  const double nx = std::cos(end), ny = std::sin(end);
  // The head is sized by the line, not the radius: a line of 10 gives a base reaching 19 to each
  // side of the arc's end and a tip 22.8 ahead of it. It is filled with the colour set for the
  // arc.
  const double head = line * 1.9;
  cairo_move_to(cr, ex + tx * head * 1.2, ey + ty * head * 1.2);
  cairo_line_to(cr, ex + nx * head, ey + ny * head);
  cairo_line_to(cr, ex - nx * head, ey - ny * head);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void Emit(ArtCatalogue& c, std::string_view name, int w, int h, const std::function<void(cairo_t*)>& paint,
          NineSlice slices = {}) {
  // Kept to paint the picture again (a window holds it only as its texture), so every painter
  // captures by value.
  c.AddRepaintable(std::string(name), CanvasPainter(w, h, paint), slices);
}

}  // namespace

void TableArt::Build(ArtCatalogue& catalogue, const ArtSizeClass& size) {
  // The lower limits keep the pictures drawable for tiny or zero card sizes.
  const int w = std::max(16, size.cardWidth), h = std::max(22, size.cardHeight);
  const double u = size.uiScale;
  Emit(catalogue, ArtNames::kHolderEmpty, w, h, [=](cairo_t* cr) { Holder(cr, w, h); });
  // Suit -1 names the holder that is open to any suit, marked with an A instead of a suit sign.
  Emit(catalogue, ArtNames::FoundationHolder(-1), w, h, [=](cairo_t* cr) {
    Holder(cr, w, h);
    RankGlyph::Draw(cr, "A", ArtFont::SansBold, w * 0.25, h * 0.32, w * 0.5, h * 0.36, {1, 1, 1}, GlyphAlign::Center);
  });
  for (int suit = 0; suit < 4; ++suit) {
    Emit(catalogue, ArtNames::FoundationHolder(suit), w, h, [=](cairo_t* cr) {
      Holder(cr, w, h);
      // Drawn white and then faded as a whole, so the sign's parts do not show through one another.
      cairo_push_group(cr);
      SuitShape::Fill(cr, suit, w / 2.0, h / 2.0, SuitShape::FitHeight(suit, w * 0.56, h * 0.4), 1, 1, 1);
      // The group becomes the source and is painted once at 32 %, leaving the holder beneath it
      // untouched by the fade.
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, 0.32);
    });
  }
  Emit(catalogue, ArtNames::kStockRefresh, w, h, [=](cairo_t* cr) {
    Holder(cr, w, h);
    RefreshArrow(cr, w / 2.0, h / 2.0, w * 0.22, std::max(2.0, w * 0.06));
  });
  Emit(catalogue, ArtNames::kStockLock, w, h, [=](cairo_t* cr) {
    Holder(cr, w, h);
    // A ring with a bar through it: the stock cannot be turned over again.
    const double r = w * 0.22, line = std::max(2.0, w * 0.055);
    cairo_set_line_width(cr, line);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, w / 2.0, h / 2.0, r, 0, 2 * M_PI);
    // The move starts a new sub-path, so the bar is not tied to the ring. Both go into a single
    // stroke because two half-transparent strokes would show brighter where the bar's ends meet
    // the ring.
    cairo_move_to(cr, w / 2.0 - r * 0.7, h / 2.0 + r * 0.7);
    cairo_line_to(cr, w / 2.0 + r * 0.7, h / 2.0 - r * 0.7);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_stroke(cr);
  });

  // Shadow and highlight reach `m` beyond the card on every side; nine-slice so they fit any card.
  const int m = std::max(4, int(std::lround(w * 0.09)));
  const int radius = int(std::ceil(CardRadius(w)));
  // The fixed 8 pixels leave a stretchable middle. With m = 9 and radius = 6 the picture is 38
  // wide and the slices take 17 on each side, so 4 pixels remain between them.
  const int sw = 2 * m + 2 * radius + 8, sh = 2 * m + 2 * radius + 8;
  // Each corner slice holds the margin, the whole rounded corner and 2 pixels of straight edge, so
  // stretching never distorts the curve.
  const NineSlice around{m + radius + 2, m + radius + 2, m + radius + 2, m + radius + 2};
  Emit(
      catalogue, ArtNames::kCardShadow, sw, sh,
      [=](cairo_t* cr) { SoftShadow(cr, m, m, sw - 2 * m, sh - 2 * m, radius, m, 0.5, 0); }, around);
  Emit(
      catalogue, ArtNames::kCardHighlight, sw, sh,
      [=](cairo_t* cr) {
        Glow(cr, m, m, sw - 2 * m, sh - 2 * m, radius, m, Hex(0xFFD54F), 0.95);
        const double line = Hairline(w, 0.025);
        // The outline is grown by half the line width, which puts the inner edge of the stroke on
        // the card's edge and keeps the rim from covering the card. The radius grows by the same
        // amount to keep the corners concentric.
        RoundedRect(cr, m - line / 2, m - line / 2, sw - 2 * m + line, sh - 2 * m + line, radius + line / 2);
        SetHex(cr, 0xFFE082);
        cairo_set_line_width(cr, line);
        cairo_stroke(cr);
      },
      around);

  const int star = std::max(8, int(std::lround(48 * u)));
  Emit(catalogue, ArtNames::kParticleStar, star, star, [=](cairo_t* cr) {
    const double c = star / 2.0, r = star * 0.48;
    for (int i = 0; i < 10; ++i) {
      // Ten points 36° apart, starting straight up; the odd ones are pulled in to 42 % of the
      // radius to form the notches between the five tips.
      const double a = i * M_PI / 5 - M_PI / 2, rr = i % 2 ? r * 0.42 : r;
      if (i == 0)
        cairo_move_to(cr, c + rr * std::cos(a), c + rr * std::sin(a));
      else
        cairo_line_to(cr, c + rr * std::cos(a), c + rr * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgb(p, 1, 1, 0.78, 0.2);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the source pattern, so this gives up only the local
    // one.
    cairo_pattern_destroy(p);
  });
  const int spark = std::max(6, int(std::lround(32 * u)));
  Emit(catalogue, ArtNames::kParticleSpark, spark, spark, [=](cairo_t* cr) {
    const double c = spark / 2.0;
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, c);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.35, 1, 0.95, 0.7, 0.8);
    // Transparent at the rim, and cairo extends the last stop outwards, so the corners of the
    // square stay clear.
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.85, 0.4, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
  });
  const int salute = std::max(10, int(std::lround(64 * u)));
  for (int suit = 0; suit < 4; ++suit) {
    Emit(catalogue, ArtNames::Salute(suit), salute, salute, [=](cairo_t* cr) {
      // The sign is kept to 70 % of the picture, which leaves room for the white outline and the
      // glow around it.
      const double c = salute / 2.0, sh2 = SuitShape::FitHeight(suit, salute * 0.7, salute * 0.7);
      cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, c);
      cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.75, 0.7);
      cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.6, 0);
      cairo_set_source(cr, p);
      cairo_paint(cr);
      cairo_pattern_destroy(p);
      cairo_new_path(cr);
      SuitShape::Append(cr, suit, c, c, sh2);
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_set_line_width(cr, std::max(1.5, salute * 0.06));
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      // The outline comes before the fill, which then covers its inner half and the lines where
      // the club's parts cross. Only the outer half, about 3 % of the picture's size, stays
      // visible.
      cairo_stroke_preserve(cr);
      const Rgb color = Hex(SuitShape::IsRed(suit) ? 0xD3203A : 0x22252A);
      SetColor(cr, color);
      cairo_fill(cr);
    });
  }
}

}  // namespace solitaire::art
