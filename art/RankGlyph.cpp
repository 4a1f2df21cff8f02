/*
 * Draws a rank by measuring its ink at a fixed font size and letting the cairo matrix stretch that
 * ink onto the box, so no fitting font size has to be searched for.
 */
#include "art/RankGlyph.h"

#include <algorithm>

namespace solitaire::art {

using namespace platform;
using namespace platform::art;

void RankGlyph::Draw(cairo_t* cr, const std::string& text, ArtFont font, double x, double y, double w, double h,
                     Rgb color, GlyphAlign align, double maxSqueeze, double tracking) {
  if (text.empty() || w <= 0 || h <= 0) return;
  cairo_save(cr);
  // Measure at a reference size, then scale the ink box onto the target.
  const double reference = 100;
  ArtFonts::Use(cr, font, reference);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  if (ext.height <= 0 || ext.width <= 0) {
    cairo_restore(cr);
    return;
  }
  // Tighter letter spacing for two-character ranks, applied as a negative gap between glyphs.
  const double gap = text.size() > 1 ? tracking * reference : 0.0;
  const double inkWidth = ext.width + gap * double(text.size() - 1);
  // Full height is tried first, then a sideways squeeze, then shrinking both ways. With ink 100 ×
  // 50, a box 60 × 100 and maxSqueeze 0.6, sy is 2 and sx stops at 1.2; the result, 120 wide, is
  // halved to 60 × 50 and centred in the height.
  double sy = h / ext.height;
  double sx = sy;
  if (inkWidth * sx > w) {
    sx = std::max(w / inkWidth, sy * maxSqueeze);
    if (inkWidth * sx > w) {
      const double shrink = w / (inkWidth * sx);
      sx *= shrink;
      sy *= shrink;
    }
  }
  const double drawnW = inkWidth * sx, drawnH = ext.height * sy;
  const double left = align == GlyphAlign::Left ? x : x + (w - drawnW) / 2;
  const double top = y + (h - drawnH) / 2;
  cairo_translate(cr, left, top);
  cairo_scale(cr, sx, sy);
  // Puts the top-left corner of the ink, not the text origin, on the target corner.
  cairo_translate(cr, -ext.x_bearing, -ext.y_bearing);
  SetColor(cr, color);
  if (gap == 0.0) {
    cairo_move_to(cr, 0, 0);
    cairo_show_text(cr, text.c_str());
  } else {
    double pen = 0;
    // Steps byte by byte, so text drawn with tracking must be plain ASCII.
    for (std::size_t i = 0; i < text.size(); ++i) {
      const std::string one(1, text[i]);
      cairo_text_extents_t e;
      cairo_text_extents(cr, one.c_str(), &e);
      cairo_move_to(cr, pen, 0);
      cairo_show_text(cr, one.c_str());
      pen += e.x_advance + gap;
    }
  }
  cairo_restore(cr);
}

}  // namespace solitaire::art
