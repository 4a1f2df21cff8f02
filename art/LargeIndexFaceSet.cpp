/*
 * Turns a card size and a set index into the data and pictures of one face set. The rectangles are
 * laid out first as fractions of the card; the pictures are then emitted at the size of the area
 * they fill, under names that are also stored in the returned set. Suit, court and rank indices
 * pick both the array slot and the picture name, which keeps the two in agreement.
 */
#include "art/LargeIndexFaceSet.h"

#include <cmath>

#include "art/ArtNames.h"
#include "art/FaceSetBuilder.h"
#include "art/LargeIndexCourt.h"
#include "art/RankGlyph.h"
#include "art/SuitShape.h"
#include "platform/art/ArtFonts.h"

namespace solitaire::art {

using namespace platform;
using namespace platform::art;

namespace {

// Build writes the same two colours out again as float fractions for the set's own colour fields,
// so a change here has to be made there too.
constexpr std::uint32_t kRed = 0xD3203A;
constexpr std::uint32_t kBlack = 0x16181B;
constexpr ArtFont kFont = ArtFont::SansCondensedBold;

Rgb SuitColor(int suit) { return Hex(SuitShape::IsRed(suit) ? kRed : kBlack); }

}  // namespace

CardFaceSet LargeIndexFaceSet::Build(ArtCatalogue& catalogue, int index, int w, int h) {
  CardFaceSet set;
  set.nameGroup = "Large Index";
  set.cardWidth = w;
  set.cardHeight = h;
  // The index takes the whole band above the centre picture (which starts at 34.5 % of the height).
  set.rankRect = FaceSetBuilder::Fraction(w, h, 0.06, 0.04, 0.5, 0.27);
  // The rank box ends at 56 % of the width and this one runs from 63 % to 94 %, so the two stay
  // apart and both outer margins are 6 %.
  set.iconRect = FaceSetBuilder::Fraction(w, h, 0.63, 0.06, 0.31, 0.23);
  set.courtRect = FaceSetBuilder::Fraction(w, h, 0.1, 0.345, 0.8, 0.6);
  set.font = ArtFonts::Path(kFont);
  set.fontSize = float(set.rankRect.height / 0.73);
  set.useImageTextNumber = true;
  set.colorRed = {0xD3 / 255.f, 0x20 / 255.f, 0x3A / 255.f, 1};
  set.colorBlack = {0x16 / 255.f, 0x18 / 255.f, 0x1B / 255.f, 1};
  set.useIconColor = false;  // the courts are drawn in their own colours
  // Ranks count from 0, so these are the jack, queen and king.
  set.cardsRankHasIcon = {10, 11, 12};

  set.blankCard = ArtNames::FaceBlank(index);
  FaceSetBuilder::Emit(catalogue, set.blankCard, w, h, [&](cairo_t* cr, int cw, int ch) {
    FaceSetBuilder::PaintBlank(cr, cw, ch, Hex(0xFFFFFF), Hex(0xF3F4F6), Hex(0x9EA3AA), Hairline(cw, 0.01));
  });

  for (int suit = 0; suit < 4; ++suit) {
    // The diamond is narrow: a narrower box keeps its weight level with the other three.
    const double side = suit == 0 ? 0.17 : 0.12;
    set.offsetSuitLarge[suit] = {float(std::lround(w * side)), float(std::lround(w * side))};
    set.offsetTopBottomSuitLarge[suit] = {float(std::lround(h * 0.36)), float(std::lround(h * 0.065))};
    const ArtRect large = set.LargeSignRect(suit);
    set.suitLarge[suit] = ArtNames::FaceSuitLarge(index, suit);
    // This painter refers to the loop variable and is good only while the call runs; the court
    // painter below copies suit and court because it may be run again later.
    FaceSetBuilder::Emit(catalogue, set.suitLarge[suit], large.width, large.height, [&](cairo_t* cr, int cw, int ch) {
      FaceSetBuilder::PaintSuitInBox(cr, suit, 0, 0, cw, ch, SuitColor(suit));
    });
    set.suitSmall[suit] = ArtNames::FaceSuitSmall(index, suit);
    FaceSetBuilder::Emit(
        catalogue, set.suitSmall[suit], set.iconRect.width, set.iconRect.height,
        [&](cairo_t* cr, int cw, int ch) { FaceSetBuilder::PaintSuitInBox(cr, suit, 0, 0, cw, ch, SuitColor(suit)); });
    for (int court = 0; court < 3; ++court) {
      const std::string name = ArtNames::FaceCourt(index, suit, court);
      set.courtPictures[suit][court] = name;
      // Read by one face only: given back once that face is composed (painted again on demand).
      FaceSetBuilder::EmitRepaintable(
          catalogue, name, set.courtRect.width, set.courtRect.height,
          [suit, court](cairo_t* cr, int cw, int ch) { LargeIndexCourt::Draw(cr, suit, court, 0, 0, cw, ch); });
    }
  }

  for (int rank = 0; rank < 13; ++rank) {
    for (bool red : {true, false}) {
      const std::string name = ArtNames::FaceNumber(index, red, rank);
      (red ? set.numbersRed : set.numbersBlack)[rank] = name;
      // A wide rank is narrowed to 62 % of its natural width at most before it shrinks as a whole.
      // The tracking of -0.05 pulls characters together by 5 % of the font size and has no effect
      // on a single character.
      FaceSetBuilder::Emit(catalogue, name, set.rankRect.width, set.rankRect.height, [&](cairo_t* cr, int cw, int ch) {
        RankGlyph::Draw(cr, CardFaceSet::RankText(rank), kFont, 0, 0, cw, ch, Hex(red ? kRed : kBlack),
                        GlyphAlign::Left, 0.62, -0.05);
      });
    }
  }
  return set;
}

}  // namespace solitaire::art
