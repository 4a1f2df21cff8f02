#pragma once
// Shared steps of drawing a face set: each picture drawn on its own canvas and added to the
// catalogue, and the card-wide pieces every set has (the blank card, the corner signs).

#include <functional>
#include <string>

#include <cairo.h>

#include "platform/art/ArtCatalogue.h"
#include "platform/art/ArtPaint.h"

namespace solitaire::art {

class FaceSetBuilder {
 public:
  using Painter = std::function<void(cairo_t*, int w, int h)>;

  // Draws a w × h picture with `paint` and adds it under `name`.
  static void Emit(platform::ArtCatalogue& catalogue, const std::string& name, int w, int h, const Painter& paint);
  // The same for a picture that can paint itself again (ArtCatalogue::AddRepaintable): `paint` is
  // kept, so it must capture by value and depend on nothing that changes.
  static void EmitRepaintable(platform::ArtCatalogue& catalogue, const std::string& name, int w, int h, Painter paint);
  // A card blank: paper colour with a faint fall towards the bottom, and a thin edge line.
  static void PaintBlank(cairo_t* cr, int w, int h, platform::art::Rgb paperTop, platform::art::Rgb paperBottom,
                         platform::art::Rgb edge, double edgeWidth);
  // Fills a suit sign fitted into the box and centred in it.
  static void PaintSuitInBox(cairo_t* cr, int suit, double x, double y, double w, double h, platform::art::Rgb color,
                             bool upsideDown = false);
  // Rect with each side a fraction of the card's size, rounded to pixels.
  static platform::ArtRect Fraction(int cardW, int cardH, double x, double y, double w, double h);
};

}  // namespace solitaire::art
