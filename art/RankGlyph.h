#pragma once
// Card ranks as pictures: the letters drawn with a DejaVu font, scaled so their ink fills the height
// of a box and squeezed sideways only when too wide (a "10" in a narrow index column).

#include <cairo.h>

#include <string>

#include "platform/art/ArtFonts.h"
#include "platform/art/ArtPaint.h"

namespace solitaire::art {

enum class GlyphAlign { Left, Center };

class RankGlyph {
 public:
  // Draws `text` with its ink exactly `h` tall from y, within x .. x + w, at most `maxSqueeze` narrower
  // than natural (0.6: down to 60 % width) before it shrinks as a whole.
  static void Draw(cairo_t* cr, const std::string& text, platform::art::ArtFont font, double x, double y, double w,
                   double h, platform::art::Rgb color, GlyphAlign align, double maxSqueeze = 0.6,
                   double tracking = 0.0);
};

}  // namespace solitaire::art
