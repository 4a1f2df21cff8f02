/*
 * Builds one card face by stacking catalogue pictures on a card-size canvas: blank card, centre,
 * small suit sign, then rank. Compose finds each picture by name through Picture and paints it
 * with Place, whose false result makes Compose give up and return an empty bitmap instead of a
 * partial face. Tint works on a copy, so recolouring a court leaves the catalogue's picture as it
 * was.
 */
#include "art/FaceComposer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "art/RankGlyph.h"
#include "platform/art/ArtFonts.h"
#include "platform/art/CairoCanvas.h"

namespace solitaire {

using namespace platform;
using namespace platform::art;

namespace {

// Draws a picture stretched over the rectangle.
bool Place(cairo_t* cr, const Bitmap* bitmap, const ArtRect& r) {
  // A missing picture and a rectangle without area both count as failure, which also keeps the
  // scale below from dividing by zero or becoming zero.
  if (!bitmap || bitmap->Empty() || r.width <= 0 || r.height <= 0) return false;
  cairo_surface_t* surface = platform::art::SurfaceFromBitmap(*bitmap);
  cairo_save(cr);
  cairo_translate(cr, r.x, r.y);
  // The scale has to be set before the source, because cairo fixes a source to the transform in
  // force when it is set. A 200 pixel wide picture in a 100 wide rectangle is scaled by 0.5.
  cairo_scale(cr, double(r.width) / bitmap->width, double(r.height) / bitmap->height);
  cairo_set_source_surface(cr, surface, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(surface);
  return true;
}

// The pixels of a picture (painted again if a window gave them back), held while composing.
std::shared_ptr<const Bitmap> Picture(const ArtCatalogue& catalogue, const std::string& name) {
  // An unknown name gives null, which Place turns into a failure.
  SpriteRef sprite = catalogue.Find(name);
  return sprite ? Pixels(*sprite) : nullptr;
}

platform::art::ArtFont FontOfFile(const std::string& path) {
  for (platform::art::ArtFont f : {platform::art::ArtFont::SansBold, platform::art::ArtFont::SansCondensedBold,
                                   platform::art::ArtFont::SerifBold, platform::art::ArtFont::SerifCondensedBold}) {
    // Turns a font file path back into the font it belongs to; a path that matches none of the
    // four falls through to SansBold.
    if (path == platform::art::ArtFonts::Path(f)) return f;
  }
  return platform::art::ArtFont::SansBold;
}

}  // namespace

Bitmap FaceComposer::Tint(const Bitmap& bitmap, const Color& color) {
  Bitmap out = bitmap;
  const auto k = [](float f) { return std::uint32_t(std::lround(std::clamp(f, 0.f, 1.f) * 255)); };
  const std::uint32_t kr = k(color.r), kg = k(color.g), kb = k(color.b), ka = k(color.a);
  for (std::uint32_t& p : out.pixels) {
    // Adding 127 before dividing by 255 rounds to nearest. A channel of 200 with a factor of 0.5
    // (k gives 128) becomes (25600 + 127) / 255 = 100. Factors are clamped to 255, so no result
    // can spill into the next channel.
    const std::uint32_t a = ((p >> 24) * ka + 127) / 255, r = (((p >> 16) & 0xff) * kr + 127) / 255;
    const std::uint32_t g = (((p >> 8) & 0xff) * kg + 127) / 255, b = ((p & 0xff) * kb + 127) / 255;
    p = (a << 24) | (r << 16) | (g << 8) | b;
  }
  return out;
}

Bitmap FaceComposer::Compose(const ArtCatalogue& catalogue, int faceSet, int suit, int rank) {
  const auto& sets = catalogue.FaceSets();
  // These checks guard the array lookups by suit and rank further down.
  if (faceSet < 0 || std::size_t(faceSet) >= sets.size() || suit < 0 || suit > 3 || rank < 0 || rank > 12) return {};
  const CardFaceSet& g = sets[std::size_t(faceSet)];
  const bool red = suit < 2;
  platform::art::CairoCanvas canvas(g.cardWidth, g.cardHeight);
  cairo_t* cr = canvas.Cr();
  // The temporary shared pointer lives until the end of the full expression, so the raw pointer
  // stays valid throughout Place.
  if (!Place(cr, Picture(catalogue, g.blankCard).get(), {0, 0, g.cardWidth, g.cardHeight})) return {};

  bool centre = false;
  // Court pictures are indexed from 0, so rank 12 reads entry 2; the test for rank >= 10 keeps the
  // index from going negative. Ranks that fail this go on to the pip picture, then to the large
  // suit sign.
  if (g.HasIcon(rank) && rank >= 10) {
    const std::shared_ptr<const Bitmap> court = Picture(catalogue, g.courtPictures[suit][rank - 10]);
    if (court && g.useIconColor) {
      const Bitmap tinted = Tint(*court, red ? g.colorRed : g.colorBlack);
      centre = Place(cr, &tinted, g.courtRect);
    } else {
      // Also reached when the court picture is missing; Place then returns false and the whole
      // face is given up.
      centre = Place(cr, court.get(), g.courtRect);
    }
  } else if (g.HasPips(rank)) {
    centre = Place(cr, Picture(catalogue, g.pipPictures[suit][rank]).get(), {0, 0, g.cardWidth, g.cardHeight});
  } else {
    centre = Place(cr, Picture(catalogue, g.suitLarge[suit]).get(), g.LargeSignRect(suit));
  }
  if (!centre) return {};
  if (!Place(cr, Picture(catalogue, g.suitSmall[suit]).get(), g.iconRect)) return {};

  if (g.useImageTextNumber) {
    if (!Place(cr, Picture(catalogue, (red ? g.numbersRed : g.numbersBlack)[rank]).get(), g.rankRect)) return {};
  } else {
    const Color& c = red ? g.colorRed : g.colorBlack;
    const ArtRect& r = g.rankRect;
    // Unlike the pictures, drawn text reports no failure here.
    art::RankGlyph::Draw(cr, CardFaceSet::RankText(rank), FontOfFile(g.font), r.x, r.y, r.width, r.height,
                         {c.r, c.g, c.b}, art::GlyphAlign::Center);
  }
  return canvas.ToBitmap();
}

}  // namespace solitaire
