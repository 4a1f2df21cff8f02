/*
 * Paints a fan of three finished cards and stores it as the face set's preview. The cards come
 * from FaceComposer, so the set and its pictures must already be in the catalogue when Build runs.
 */
#include "art/FacePreview.h"

#include <cmath>

#include "art/ArtNames.h"
#include "art/FaceComposer.h"
#include "platform/art/ArtPaint.h"
#include "platform/art/CairoCanvas.h"

namespace solitaire::art {

using namespace platform;
using namespace platform::art;

void FacePreview::Build(ArtCatalogue& catalogue, int set) {
  if (set < 0 || std::size_t(set) >= catalogue.FaceSets().size()) return;
  CardFaceSet data = catalogue.FaceSets()[std::size_t(set)];
  const int cw = data.cardWidth, ch = data.cardHeight;
  // Ace of spades at the back, a ten of diamonds, the king of hearts in front.
  const int cards[3][2] = {{3, 0}, {0, 9}, {1, 12}};
  const int w = int(cw * 1.9), h = int(ch * 1.3);
  CairoCanvas canvas(w, h);
  cairo_t* cr = canvas.Cr();
  for (int i = 0; i < 3; ++i) {
    const Bitmap face = FaceComposer::Compose(catalogue, set, cards[i][0], cards[i][1]);
    // A face that can't be composed leaves a gap, as the angle depends on i alone; the preview is
    // still stored.
    if (face.Empty()) continue;
    cairo_save(cr);
    // Cards turn about a shared pivot near the bottom centre, by -0.26, 0 and 0.26 radians. With
    // 200 by 300 cards the canvas is 380 by 390, the pivot (190, 382.2), and the middle card's top
    // left corner (90, 76.2).
    cairo_translate(cr, w / 2.0, h * 0.98);
    cairo_rotate(cr, (i - 1) * 0.26);
    cairo_translate(cr, -cw / 2.0, -ch * 1.02);
    SoftShadow(cr, 0, 0, cw, ch, CardRadius(cw), cw * 0.04, 0.25, cw * 0.02);
    cairo_surface_t* surface = SurfaceFromBitmap(face);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(surface);
    cairo_restore(cr);
  }
  data.preview = ArtNames::FacePreview(set);
  catalogue.Add(data.preview, canvas.ToBitmap());
  catalogue.SetFaceSet(set, std::move(data));
}

}  // namespace solitaire::art
