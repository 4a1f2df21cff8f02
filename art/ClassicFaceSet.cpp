#include "art/ClassicFaceSet.h"

#include <cmath>

#include "art/ArtNames.h"
#include "art/CourtFigure.h"
#include "art/FaceSetBuilder.h"
#include "art/PipLayout.h"
#include "art/RankGlyph.h"
#include "art/SuitShape.h"
#include "platform/art/ArtFonts.h"

namespace solitaire::art {

using namespace platform;
using namespace platform::art;

namespace {

constexpr std::uint32_t kRed = 0xC41E3A;
constexpr std::uint32_t kBlack = 0x1C1C1E;
constexpr ArtFont kFont = ArtFont::SerifCondensedBold;

Rgb SuitColor(int suit) { return Hex(SuitShape::IsRed(suit) ? kRed : kBlack); }

// The large sign: the ace's pip, with an engraved inner line for a printed look.
void PaintLargeSign(cairo_t* cr, int suit, double x, double y, double w, double h) {
  const double height = SuitShape::FitHeight(suit, w, h);
  const double cx = x + w / 2, cy = y + h / 2;
  const Rgb c = SuitColor(suit);
  SuitShape::Fill(cr, suit, cx, cy, height, c.r, c.g, c.b);
  cairo_save(cr);
  cairo_new_path(cr);
  SuitShape::Append(cr, suit, cx, cy + height * (suit == 3 ? -0.02 : 0.0), height * 0.8);
  cairo_set_line_width(cr, std::max(1.0, height * 0.022));
  cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
  cairo_stroke(cr);
  cairo_new_path(cr);
  SuitShape::Append(cr, suit, cx, cy, height * 0.2);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The index turned half a turn in the bottom-right corner, as printed decks carry it.
// Where the upside-down index of a pip or court picture goes: the card's size and its index boxes.
struct IndexBoxes {
  int cardWidth = 0, cardHeight = 0;
  ArtRect rankRect, iconRect;
};

void PaintBottomIndex(cairo_t* cr, const IndexBoxes& set, int suit, int rank) {
  cairo_save(cr);
  cairo_translate(cr, set.cardWidth / 2.0, set.cardHeight / 2.0);
  cairo_rotate(cr, M_PI);
  cairo_translate(cr, -set.cardWidth / 2.0, -set.cardHeight / 2.0);
  const ArtRect& r = set.rankRect;
  RankGlyph::Draw(cr, CardFaceSet::RankText(rank), kFont, r.x, r.y, r.width, r.height, SuitColor(suit),
                  GlyphAlign::Center, 0.55, -0.04);
  const ArtRect& i = set.iconRect;
  FaceSetBuilder::PaintSuitInBox(cr, suit, i.x, i.y, i.width, i.height, SuitColor(suit));
  cairo_restore(cr);
}

}  // namespace

CardFaceSet ClassicFaceSet::Build(ArtCatalogue& catalogue, int index, int w, int h) {
  CardFaceSet set;
  set.nameGroup = "Classic";
  set.cardWidth = w;
  set.cardHeight = h;
  // The index fills the corner column beside the court frame (which starts at 22.5 % of the width)
  // and above the first row of pips: the rank is 16.5 % of the card tall, the suit sign under it.
  set.rankRect = FaceSetBuilder::Fraction(w, h, 0.02, 0.026, 0.19, 0.165);
  set.iconRect = FaceSetBuilder::Fraction(w, h, 0.045, 0.204, 0.14, 0.084);
  set.courtRect = {0, 0, w, h};
  set.font = ArtFonts::Path(kFont);
  set.fontSize = float(set.rankRect.height / 0.73);
  set.useImageTextNumber = true;
  set.colorRed = {0xC4 / 255.f, 0x1E / 255.f, 0x3A / 255.f, 1};
  set.colorBlack = {0x1C / 255.f, 0x1C / 255.f, 0x1E / 255.f, 1};
  set.useIconColor = false;
  set.cardsRankHasIcon = {10, 11, 12};
  for (int r = 0; r <= 9; ++r) set.cardsRankHasPips.push_back(r);

  set.blankCard = ArtNames::FaceBlank(index);
  FaceSetBuilder::Emit(catalogue, set.blankCard, w, h, [&](cairo_t* cr, int cw, int ch) {
    FaceSetBuilder::PaintBlank(cr, cw, ch, Hex(0xFFFFFF), Hex(0xF7F5EE), Hex(0xA9A9A4), Hairline(cw, 0.009));
  });

  for (int suit = 0; suit < 4; ++suit) {
    // The ace's big pip sits in the middle third of the card.
    set.offsetSuitLarge[suit] = {float(std::lround(w * 0.24)), float(std::lround(w * 0.24))};
    set.offsetTopBottomSuitLarge[suit] = {float(std::lround(h * 0.3)), float(std::lround(h * 0.3))};
    const ArtRect large = set.LargeSignRect(suit);
    set.suitLarge[suit] = ArtNames::FaceSuitLarge(index, suit);
    FaceSetBuilder::Emit(catalogue, set.suitLarge[suit], large.width, large.height,
                         [&](cairo_t* cr, int cw, int ch) { PaintLargeSign(cr, suit, 0, 0, cw, ch); });
    set.suitSmall[suit] = ArtNames::FaceSuitSmall(index, suit);
    FaceSetBuilder::Emit(
        catalogue, set.suitSmall[suit], set.iconRect.width, set.iconRect.height,
        [&](cairo_t* cr, int cw, int ch) { FaceSetBuilder::PaintSuitInBox(cr, suit, 0, 0, cw, ch, SuitColor(suit)); });
  }

  for (int rank = 0; rank < 13; ++rank) {
    for (bool red : {true, false}) {
      const std::string name = ArtNames::FaceNumber(index, red, rank);
      (red ? set.numbersRed : set.numbersBlack)[rank] = name;
      FaceSetBuilder::Emit(catalogue, name, set.rankRect.width, set.rankRect.height, [&](cairo_t* cr, int cw, int ch) {
        RankGlyph::Draw(cr, CardFaceSet::RankText(rank), kFont, 0, 0, cw, ch, Hex(red ? kRed : kBlack),
                        GlyphAlign::Center, 0.55, -0.04);
      });
    }
  }

  // Each pip and court picture is read by one face only: it can paint itself again, so once that face
  // is composed its pixels are given back (ArtCatalogue::AddRepaintable).
  const IndexBoxes boxes{set.cardWidth, set.cardHeight, set.rankRect, set.iconRect};
  for (int suit = 0; suit < 4; ++suit) {
    const ArtRect large = set.LargeSignRect(suit);
    for (int rank : set.cardsRankHasPips) {
      const std::string name = ArtNames::FacePips(index, suit, rank);
      set.pipPictures[suit][rank] = name;
      FaceSetBuilder::EmitRepaintable(catalogue, name, w, h, [boxes, large, suit, rank](cairo_t* cr, int cw, int ch) {
        if (rank == 0) {
          PaintLargeSign(cr, suit, large.x, large.y, large.width, large.height);
        } else {
          const Rgb c = SuitColor(suit);
          const double pipH = PipLayout::PipHeight(rank) * ch;
          for (const Pip& pip : PipLayout::For(rank)) {
            SuitShape::Fill(cr, suit, pip.x * cw, pip.y * ch, pipH, c.r, c.g, c.b, 1.0, pip.upsideDown);
          }
        }
        PaintBottomIndex(cr, boxes, suit, rank);
      });
    }
    for (int court = 0; court < 3; ++court) {
      const std::string name = ArtNames::FaceCourt(index, suit, court);
      set.courtPictures[suit][court] = name;
      FaceSetBuilder::EmitRepaintable(catalogue, name, w, h, [boxes, suit, court](cairo_t* cr, int cw, int ch) {
        const double fx = std::round(cw * 0.225), fy = std::round(ch * 0.06);
        CourtFigure::Draw(cr, suit, court, fx, fy, cw - 2 * fx, ch - 2 * fy);
        PaintBottomIndex(cr, boxes, suit, 10 + court);
      });
    }
  }
  return set;
}

}  // namespace solitaire::art
