/*
 * Paints a mock of the game table at the catalogue's screen size, and runs the whole set of
 * gallery pages. The table is built from back to front on one cairo context: background, bars with
 * their text and icons, the top row of cards, then the seven piles. The two Put helpers draw a
 * bitmap or a named picture and silently leave out what is missing. WriteAll calls the page
 * writers in turn and collects the paths of those that succeeded.
 */
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "art/ArtNames.h"
#include "art/FaceComposer.h"
#include "art/GallerySheets.h"
#include "platform/art/ArtFonts.h"
#include "platform/art/ArtPaint.h"
#include "platform/art/CairoCanvas.h"

namespace solitaire::art {

using namespace platform;
using namespace platform::art;

namespace {

void Put(cairo_t* cr, const Bitmap& b, double x, double y) {
  if (b.Empty()) return;
  cairo_surface_t* s = SurfaceFromBitmap(b);
  // There is no save around this, so the picture stays the context's source; text drawn afterwards
  // has to set its colour again.
  cairo_set_source_surface(cr, s, x, y);
  cairo_paint(cr);
  cairo_surface_destroy(s);
}

// A w of 0 draws the picture at its own size. A caller that gives w must give h as well, because
// each axis is scaled by its own factor. The borders stretch along with the rest.
void Put(cairo_t* cr, const ArtCatalogue& c, std::string_view name, double x, double y, double w = 0, double h = 0) {
  SpriteRef s = c.Find(name);
  const std::shared_ptr<const Bitmap> pixels = s ? Pixels(*s) : nullptr;
  if (!pixels) return;
  if (w <= 0) {
    Put(cr, *pixels, x, y);
    return;
  }
  cairo_surface_t* surface = SurfaceFromBitmap(*pixels);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, w / pixels->width, h / pixels->height);
  cairo_set_source_surface(cr, surface, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(surface);
}

}  // namespace

bool GallerySheets::WriteTable(const ArtCatalogue& catalogue, int faceSet, int back, int background,
                               const std::filesystem::path& file) {
  const ArtSizeClass& size = catalogue.Size();
  const bool portrait = size.screenHeight >= size.screenWidth;
  const int sw = size.screenWidth, sh = size.screenHeight, cw = size.cardWidth, ch = size.cardHeight;
  CairoCanvas canvas(sw, sh);
  cairo_t* cr = canvas.Cr();
  Put(cr, catalogue, ArtNames::Background(portrait, background), 0, 0);
  const double u = size.uiScale;
  // Status bar at the top, buttons at the bottom.
  const double barH = 110 * u;
  Put(cr, catalogue, ArtNames::kPanelBar, 0, 0, sw, barH);
  ArtFonts::Use(cr, ArtFont::SansBold, 34 * u);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_move_to(cr, 40 * u, barH * 0.62);
  cairo_show_text(cr, "Moves:24    Time:03:15    Score:1250");
  const double bottomH = 180 * u;
  Put(cr, catalogue, ArtNames::kPanelBar, 0, sh - bottomH, sw, bottomH);
  const std::string_view icons[] = {ArtNames::kIconOptions, ArtNames::kIconNewGame, ArtNames::kIconSolution,
                                    ArtNames::kIconHint, ArtNames::kIconUndo};
  const char* labels[] = {"Options", "Play", "Solution", "Hint", "Undo"};
  for (int i = 0; i < 5; ++i) {
    // The icons are 88 units wide, so stepping back 44 from the middle of the slot centres them.
    // On a screen 1000 wide at scale 1 the first slot's middle is 100 and its icon starts at 56.
    const double slot = sw / 5.0, x = slot * i + slot / 2 - 44 * u, y = sh - bottomH + 20 * u;
    Put(cr, catalogue, icons[i], x, y);
    ArtFonts::Use(cr, ArtFont::SansBold, 26 * u);
    cairo_text_extents_t e;
    cairo_text_extents(cr, labels[i], &e);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, slot * i + slot / 2 - e.width / 2, sh - 28 * u);
    cairo_show_text(cr, labels[i]);
  }
  // Seven columns: stock, waste (fanned), an empty slot, four foundations; the tableau below.
  const double gap = (std::min(sw, sh) - 7.0 * cw) / 8.0;
  // The gap comes from the shorter side, so seven cards and eight gaps fill a portrait width. With
  // cards 130 wide on 1080 x 1920, gap and left are both 21.25; on 1920 x 1080 the gap is the same
  // and left grows to 441.25, which centres the block.
  const double left = (sw - (7 * cw + 6 * gap)) / 2.0;
  auto col = [&](int i) { return left + i * (cw + gap); };
  const double top = barH + 40 * u;
  Put(cr, catalogue, ArtNames::Back(back), col(0), top);
  // Pairs of suit and rank. Each later card starts 36% of a card further right and covers the rest
  // of the one before.
  const int waste[3][2] = {{2, 4}, {1, 7}, {3, 11}};
  for (int i = 0; i < 3; ++i)
    Put(cr, FaceComposer::Compose(catalogue, faceSet, waste[i][0], waste[i][1]), col(1) + i * cw * 0.36, top);
  Put(cr, FaceComposer::Compose(catalogue, faceSet, 1, 0), col(3), top);
  Put(cr, FaceComposer::Compose(catalogue, faceSet, 0, 1), col(4), top);
  Put(cr, catalogue, ArtNames::FoundationHolder(2), col(5), top);
  Put(cr, catalogue, ArtNames::FoundationHolder(3), col(6), top);
  const double tableTop = top + ch + gap * 2.2;
  // Each row lists suit and rank pairs. The -1 ends a run before the zeros that pad the row, which
  // would otherwise read as suit 0, rank 0; a row with two full pairs and no -1 is ended by its
  // length.
  const int runs[7][5] = {{3, 12, -1}, {0, 5, 2, 4, -1},  {1, 9, -1}, {2, 10, 1, 9, -1},
                          {3, 0, -1},  {0, 12, 3, 11, 1}, {2, 6, -1}};
  for (int p = 0; p < 7; ++p) {
    double y = tableTop;
    if (p == 2) {  // an empty pile
      Put(cr, catalogue, ArtNames::kHolderEmpty, col(p), y);
      continue;
    }
    Put(cr, catalogue, ArtNames::kHolderEmpty, col(p), y);
    // Pile p has p cards face down, 20% of a card height apart. In pile 3 with cards 200 high the
    // backs start at 0, 40 and 80, the first open card at 120 and a second one at 204.
    for (int k = 0; k < p; ++k) {
      Put(cr, catalogue, ArtNames::Back(back), col(p), y);
      y += ch * 0.2;
    }
    const int(&run)[5] = runs[p];
    for (int k = 0; k + 1 < 5 && run[k] >= 0; k += 2) {
      Put(cr, FaceComposer::Compose(catalogue, faceSet, run[k], run[k + 1]), col(p), y);
      y += ch * 0.42;
    }
  }
  cairo_surface_flush(canvas.Surface());
  return cairo_surface_write_to_png(canvas.Surface(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

std::vector<std::filesystem::path> GallerySheets::WriteAll(const ArtCatalogue& catalogue,
                                                           const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> written;
  auto keep = [&](bool ok, const std::filesystem::path& p) {
    // A page that fails is left out of the list and the others are still tried. The folder is not
    // created here, so if it does not exist the list stays empty.
    if (ok) written.push_back(p);
  };
  for (std::size_t s = 0; s < catalogue.FaceSets().size(); ++s) {
    const auto p = dir / ("faces-" + std::to_string(s) + ".png");
    keep(WriteFaces(catalogue, int(s), p), p);
  }
  keep(WriteBacks(catalogue, dir / "backs.png"), dir / "backs.png");
  keep(WriteBackgrounds(catalogue, true, dir / "backgrounds-portrait.png"), dir / "backgrounds-portrait.png");
  keep(WriteBackgrounds(catalogue, false, dir / "backgrounds-landscape.png"), dir / "backgrounds-landscape.png");
  keep(WriteInterface(catalogue, dir / "interface.png"), dir / "interface.png");
  for (std::size_t s = 0; s < catalogue.FaceSets().size(); ++s) {
    const auto p = dir / ("table-" + std::to_string(s) + ".png");
    // The set number also picks the back and the background, so the tables differ in more than
    // their faces.
    keep(WriteTable(catalogue, int(s), int(s), int(s), p), p);
  }
  return written;
}

}  // namespace solitaire::art
