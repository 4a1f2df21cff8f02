/*
 * Gives face-set painters a canvas and files the result in the catalogue by name, along with
 * helpers for the blank card, suit signs and pixel rectangles. Emit paints at once and stores a
 * finished bitmap, while EmitRepaintable hands over the painter itself.
 */
#include "art/FaceSetBuilder.h"

#include <cmath>

#include "art/SuitShape.h"
#include "platform/art/CairoCanvas.h"

namespace solitaire::art {

using namespace platform;
using namespace platform::art;

void FaceSetBuilder::Emit(ArtCatalogue& catalogue, const std::string& name, int w, int h, const Painter& paint) {
  CairoCanvas canvas(w, h);
  paint(canvas.Cr(), canvas.Width(), canvas.Height());
  catalogue.Add(name, canvas.ToBitmap());
}

void FaceSetBuilder::EmitRepaintable(ArtCatalogue& catalogue, const std::string& name, int w, int h, Painter paint) {
  // The painter is moved into the closure with its size, so nothing refers back to the caller's
  // variables.
  catalogue.AddRepaintable(name,
                           CanvasPainter(w, h, [w, h, paint = std::move(paint)](cairo_t* cr) { paint(cr, w, h); }));
}

void FaceSetBuilder::PaintBlank(cairo_t* cr, int w, int h, Rgb paperTop, Rgb paperBottom, Rgb edge, double edgeWidth) {
  // The whole card is filled with the edge colour first; the paper then covers all but a rim of
  // edgeWidth.
  CardPath(cr, w, h, 0);
  SetColor(cr, edge);
  cairo_fill(cr);
  CardPath(cr, w, h, edgeWidth);
  SetVerticalGradient(cr, 0, h, paperTop, paperBottom);
  cairo_fill(cr);
}

void FaceSetBuilder::PaintSuitInBox(cairo_t* cr, int suit, double x, double y, double w, double h, Rgb color,
                                    bool upsideDown) {
  const double height = SuitShape::FitHeight(suit, w, h);
  SuitShape::Fill(cr, suit, x + w / 2, y + h / 2, height, color.r, color.g, color.b, 1.0, upsideDown);
}

ArtRect FaceSetBuilder::Fraction(int cardW, int cardH, double x, double y, double w, double h) {
  const int left = int(std::lround(cardW * x)), top = int(std::lround(cardH * y));
  // Sizes are kept to at least 1, so a tiny fraction, such as 0.001 of 200, gives 1 rather than 0.
  return {left, top, std::max(1, int(std::lround(cardW * w))), std::max(1, int(std::lround(cardH * h)))};
}

}  // namespace solitaire::art
