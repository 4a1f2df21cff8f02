/*
 * Draws the interface icons and adds them to the catalogue. A table pairs an icon's name with a
 * function that draws its glyph in units of a 100 x 100 grid, and Build runs through it, giving
 * each icon a fresh canvas. A glyph function finds the scale and a white source already set and
 * leaves its shape on a separate layer. Build then uses that layer twice, as a mask for the shadow
 * and as the picture itself.
 */
#include "art/IconArt.h"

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

using Glyph = std::function<void(cairo_t*)>;

// Uses up the current path. The width is in design units, and the round caps lengthen open ends by
// half of it.
void Stroke(cairo_t* cr, double width) {
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The point x, y is the middle of the base, and the tip lies size ahead of it. Pointing down from
// (0, 0) with size 16, the tip is at (0, 16) and the base runs from -13.6 to 13.6. The direction
// may have any length except zero, which would divide by zero.
void Arrowhead(cairo_t* cr, double x, double y, double dx, double dy, double size) {
  const double len = std::hypot(dx, dy), ux = dx / len, uy = dy / len;
  cairo_move_to(cr, x + ux * size, y + uy * size);
  cairo_line_to(cr, x - uy * size * 0.85, y + ux * size * 0.85);
  cairo_line_to(cr, x + uy * size * 0.85, y - ux * size * 0.85);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// Adds to the path without painting, so several triangles can share one fill. x is the flat left
// side and cy the middle height.
void Triangle(cairo_t* cr, double x, double cy, double w, double h) {
  cairo_move_to(cr, x, cy - h / 2);
  cairo_line_to(cr, x + w, cy);
  cairo_line_to(cr, x, cy + h / 2);
  cairo_close_path(cr);
}

// Leaves an open path for the caller to stroke. The direction is not normalised, so it should have
// length 1. For a centre of (32, 50), size 22 and direction (-1, 0), the tip is at (21, 50) and
// the arms end at (43, 72) and (43, 28).
void Chevron(cairo_t* cr, double cx, double cy, double size, double dx, double dy) {
  // dx, dy: the direction it points to.
  cairo_move_to(cr, cx - dx * size * 0.5 - dy * size, cy - dy * size * 0.5 - dx * size);
  cairo_line_to(cr, cx + dx * size * 0.5, cy + dy * size * 0.5);
  cairo_line_to(cr, cx - dx * size * 0.5 + dy * size, cy - dy * size * 0.5 + dx * size);
}

const std::pair<std::string_view, Glyph> kGlyphs[] = {
    {ArtNames::kIconNewGame,
     [](cairo_t* cr) {
       // Two cards: one tilted behind, one in front with a spade cut out of it.
       cairo_save(cr);
       // The card's coordinates lie around the origin, so moving first and then rotating tilts it
       // in place instead of swinging it around the icon's corner.
       cairo_translate(cr, 40, 52);
       cairo_rotate(cr, -0.3);
       RoundedRect(cr, -19, -28, 38, 54, 6);
       Stroke(cr, 6);
       cairo_restore(cr);
       RoundedRect(cr, 40, 22, 38, 56, 6);
       cairo_fill(cr);
       // Clearing erases what the layer already holds, whatever the colour, so the spade becomes a
       // hole in the glyph and in its shadow mask. The normal operator is put back afterwards.
       cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
       SuitShape::Fill(cr, 3, 59, 50, 22, 0, 0, 0);
       cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
     }},
    {ArtNames::kIconHint,
     [](cairo_t* cr) {
       // With y pointing down, angles grow clockwise: the arc runs from 144 to 396 degrees over
       // the top and leaves the bottom open for the neck.
       cairo_arc(cr, 50, 42, 22, M_PI * 0.8, M_PI * 2.2);
       cairo_line_to(cr, 60, 70);
       cairo_line_to(cr, 40, 70);
       cairo_close_path(cr);
       cairo_fill(cr);
       RoundedRect(cr, 39, 74, 22, 6, 3);
       RoundedRect(cr, 42, 83, 16, 6, 3);
       cairo_fill(cr);
       for (int i = 0; i < 5; ++i) {
         // Five rays at 198, 234, 270, 306 and 342 degrees, fanned over the upper half and
         // starting 8 units outside the bulb.
         const double a = M_PI * (1.1 + i * 0.2);
         cairo_move_to(cr, 50 + 30 * std::cos(a), 42 + 30 * std::sin(a));
         cairo_line_to(cr, 50 + 38 * std::cos(a), 42 + 38 * std::sin(a));
       }
       Stroke(cr, 5);
     }},
    {ArtNames::kIconUndo,
     [](cairo_t* cr) {
       // An arc turning back anticlockwise over the top, its head pointing down on the left.
       const double end = -M_PI * 0.97;
       cairo_arc_negative(cr, 54, 54, 25, M_PI * 0.4, end);
       Stroke(cr, 9);
       const double x = 54 + 25 * std::cos(end), y = 54 + 25 * std::sin(end);
       // The direction is the arc's tangent for a falling angle, so the head continues the stroke;
       // at this end it is almost straight down.
       Arrowhead(cr, x, y, std::sin(end), -std::cos(end), 16);
     }},
    {ArtNames::kIconSolution,
     [](cairo_t* cr) {
       // A wand with a star at its tip.
       cairo_move_to(cr, 22, 80);
       cairo_line_to(cr, 58, 44);
       Stroke(cr, 9);
       for (int i = 0; i < 10; ++i) {
         // Ten corners 36 degrees apart, starting at the top, with the radius switching between 18
         // for points and 7.5 for notches.
         const double a = i * M_PI / 5 - M_PI / 2, r = i % 2 ? 7.5 : 18;
         if (i == 0)
           cairo_move_to(cr, 68 + r * std::cos(a), 33 + r * std::sin(a));
         else
           cairo_line_to(cr, 68 + r * std::cos(a), 33 + r * std::sin(a));
       }
       cairo_close_path(cr);
       cairo_fill(cr);
       cairo_arc(cr, 30, 30, 4, 0, 2 * M_PI);
       cairo_fill(cr);
       cairo_arc(cr, 82, 64, 3.5, 0, 2 * M_PI);
       cairo_fill(cr);
     }},
    {ArtNames::kIconOptions,
     [](cairo_t* cr) {
       // Eight square-cut teeth on a ring, and the hole in the middle.
       const int teeth = 8;
       const double inner = 28, outer = 39;
       for (int i = 0; i < teeth; ++i) {
         const double a = i * 2 * M_PI / teeth;
         auto at = [&](double r, double da) {
           cairo_line_to(cr, 50 + r * std::cos(a + da), 50 + r * std::sin(a + da));
         };
         // The first call has no current point, so its line_to starts the path. Each tooth narrows
         // from 0.26 to 0.17 radians either side of its middle, and the arc after it follows the
         // ring to the next tooth.
         at(inner, -0.26);
         at(outer, -0.17);
         at(outer, 0.17);
         at(inner, 0.26);
         cairo_arc(cr, 50, 50, inner, a + 0.26, a + 2 * M_PI / teeth - 0.26);
       }
       cairo_close_path(cr);
       // Without a new sub-path, a line would join the outline to the hole's circle.
       cairo_new_sub_path(cr);
       cairo_arc(cr, 50, 50, 13, 0, 2 * M_PI);
       // Outline and circle run the same way round, so the default winding rule would fill the
       // hole as well.
       cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
       cairo_fill(cr);
     }},
    {ArtNames::kIconBack,
     [](cairo_t* cr) {
       cairo_move_to(cr, 78, 50);
       cairo_line_to(cr, 30, 50);
       Stroke(cr, 9);
       Chevron(cr, 32, 50, 22, -1, 0);
       Stroke(cr, 9);
     }},
    {ArtNames::kIconAutoComplete,
     [](cairo_t* cr) {
       Chevron(cr, 50, 36, 24, 0, -1);
       Stroke(cr, 9);
       Chevron(cr, 50, 62, 24, 0, -1);
       Stroke(cr, 9);
     }},
    {ArtNames::kIconPause,
     [](cairo_t* cr) {
       RoundedRect(cr, 28, 22, 15, 56, 4);
       RoundedRect(cr, 57, 22, 15, 56, 4);
       cairo_fill(cr);
     }},
    {ArtNames::kIconPlay,
     [](cairo_t* cr) {
       Triangle(cr, 32, 50, 44, 54);
       cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
       cairo_set_line_width(cr, 6);
       // Keeps the path for the fill below. The round-joined stroke softens the corners and widens
       // the triangle by 3 units.
       cairo_stroke_preserve(cr);
       cairo_fill(cr);
     }},
    {ArtNames::kIconSpeed2,
     [](cairo_t* cr) {
       Triangle(cr, 18, 50, 32, 44);
       Triangle(cr, 50, 50, 32, 44);
       cairo_fill(cr);
     }},
    {ArtNames::kIconSpeed3,
     [](cairo_t* cr) {
       Triangle(cr, 10, 50, 26, 38);
       Triangle(cr, 37, 50, 26, 38);
       // The triangles are 26 wide and 27 apart, which leaves a one-unit gap between them.
       Triangle(cr, 64, 50, 26, 38);
       cairo_fill(cr);
     }},
    {ArtNames::kIconClose,
     [](cairo_t* cr) {
       cairo_move_to(cr, 28, 28);
       cairo_line_to(cr, 72, 72);
       cairo_move_to(cr, 72, 28);
       cairo_line_to(cr, 28, 72);
       Stroke(cr, 10);
     }},
    {ArtNames::kIconStats,
     [](cairo_t* cr) {
       RoundedRect(cr, 20, 52, 15, 28, 3);
       RoundedRect(cr, 42, 30, 15, 50, 3);
       RoundedRect(cr, 64, 42, 15, 38, 3);
       cairo_fill(cr);
       cairo_move_to(cr, 14, 86);
       cairo_line_to(cr, 86, 86);
       Stroke(cr, 5);
     }},
    {ArtNames::kIconCalendar,
     [](cairo_t* cr) {
       RoundedRect(cr, 18, 24, 64, 58, 8);
       Stroke(cr, 6);
       cairo_rectangle(cr, 18, 24, 64, 16);
       cairo_fill(cr);
       for (double x : {34.0, 66.0}) {
         cairo_move_to(cr, x, 16);
         cairo_line_to(cr, x, 28);
       }
       Stroke(cr, 6);
       for (int j = 0; j < 2; ++j)
         for (int i = 0; i < 3; ++i) {
           cairo_rectangle(cr, 28 + i * 16, 48 + j * 14, 10, 9);
         }
       cairo_fill(cr);
     }},
    {ArtNames::kIconHelp,
     [](cairo_t* cr) {
       cairo_arc(cr, 50, 50, 34, 0, 2 * M_PI);
       Stroke(cr, 7);
       RankGlyph::Draw(cr, "?", ArtFont::SansBold, 30, 30, 40, 41, {1, 1, 1}, GlyphAlign::Center);
     }},
    {ArtNames::kIconPrev,
     [](cairo_t* cr) {
       Chevron(cr, 44, 50, 26, -1, 0);
       Stroke(cr, 11);
     }},
    {ArtNames::kIconNext,
     [](cairo_t* cr) {
       Chevron(cr, 56, 50, 26, 1, 0);
       Stroke(cr, 11);
     }},
};

}  // namespace

void IconArt::Build(ArtCatalogue& catalogue, const ArtSizeClass& size) {
  // Rounded to whole pixels with a floor of 12: a uiScale of 0.5 gives 44, and 0.1 gives 12
  // instead of 9.
  const int px = std::max(12, int(std::lround(88 * size.uiScale)));
  // s takes the 100-unit grid to the icon's pixels, 0.88 for an icon of 88. The drop is in pixels
  // and at least 1, so small icons still show a shadow.
  const double s = px / 100.0, drop = std::max(1.0, 2.5 * size.uiScale);
  for (const auto& [name, glyph] : kGlyphs) {
    CairoCanvas canvas(px, px);
    cairo_t* cr = canvas.Cr();
    // The glyph in white on its own layer, then used twice: shifted and dark as the shadow, then as is.
    cairo_push_group(cr);
    cairo_scale(cr, s, s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    glyph(cr);
    // Popping the group also restores the state saved when it was pushed, so the grid scale and a
    // glyph's line, fill or operator settings end here, and the layer is used in plain pixels.
    cairo_pattern_t* layer = cairo_pop_group(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, drop);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    // The mask takes only the layer's opacity, which turns the white glyph into a 35% black one.
    cairo_mask(cr, layer);
    cairo_restore(cr);
    // Set after the restore, so the glyph is not shifted, and painted last, so it covers the
    // shadow.
    cairo_set_source(cr, layer);
    cairo_paint(cr);
    // The popped layer belongs to the caller and has to be released once per icon.
    cairo_pattern_destroy(layer);
    catalogue.Add(std::string(name), canvas.ToBitmap());
  }
}

}  // namespace solitaire::art
