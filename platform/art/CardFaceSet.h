#pragma once
// Everything the appearance record's face set needs, as drawn for one card size: picture names (see
// art/ArtNames.h), insets, colours and flags, plus where the card template puts the rank, the corner
// sign and the court picture. All lengths are pixels of the generated card, origin at its top-left
// corner.
//
// A face is composed (art/FaceComposer does exactly this) from bottom to top:
//   1. blankCard over the whole card;
//   2. the centre: for a rank in cardsRankHasIcon the court picture of the card's suit in courtRect,
//      tinted with colorRed / colorBlack when useIconColor; else for a rank in cardsRankHasPips the
//      pip picture over the whole card; else suitLarge[suit] in the card minus the suit's insets;
//   3. the corner sign suitSmall[suit] in iconRect;
//   4. the rank in rankRect: numbersRed / numbersBlack [rank] when useImageTextNumber, else the text
//      ("A", "2" … "10", "J", "Q", "K") in `font` at fontSize, coloured colorRed / colorBlack.

#include <array>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

namespace platform {

// A rectangle in picture pixels, origin top left, y down.
struct ArtRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ArtRect&) const = default;
};

struct CardFaceSet {
  std::string nameGroup;                                    // "": the set's name shown in the picker
  std::string blankCard;                                    // "": face background picture, card size
  std::array<std::string, 4> suitLarge;                     // large sign per suit, sized to the card minus insets
  std::array<std::string, 4> suitSmall;                     // corner sign per suit, sized to iconRect
  std::array<Vec2, 4> offsetSuitLarge{};                    // per suit: x left inset, y right inset of the large sign
  std::array<Vec2, 4> offsetTopBottomSuitLarge{};           // per suit: x top inset, y bottom inset
  std::string font;                                         // "": rank font file (full path), for ranks as text
  float fontSize = 0;                                       // 0: rank font size in pixels
  bool useImageTextNumber = false;                          // false: ranks drawn as text; true: as pictures
  std::array<std::string, 13> numbersBlack;                 // rank pictures for suits 2, 3 (empty: text ranks)
  std::array<std::string, 13> numbersRed;                   // rank pictures for suits 0, 1
  Color colorRed{1, 1, 1, 1};                               // white: text and tint colour of suits 0, 1
  Color colorBlack{1, 1, 1, 1};                             // white: text and tint colour of suits 2, 3
  bool useIconColor = false;                                // false: court pictures shown untinted
  std::vector<int> cardsRankHasIcon;                        // {}: 0-based ranks drawn as court pictures (10..12)
  std::array<std::array<std::string, 3>, 4> courtPictures;  // [suit][rank - 10]
  std::vector<int> cardsRankHasPips;                        // {}: 0-based ranks drawn with a pip picture
  std::array<std::array<std::string, 13>, 4> pipPictures;   // [suit][rank]; empty where none
  std::string preview;                                      // "": thumbnail for the card-face picker
  ArtRect rankRect;                                         // where the rank picture or text goes
  ArtRect iconRect;                                         // where the corner sign goes
  ArtRect courtRect;                                        // where a court picture goes
  int cardWidth = 0, cardHeight = 0;                        // the card size everything above is drawn for

  // The large sign's rectangle for a suit: the card minus that suit's insets.
  ArtRect LargeSignRect(int suit) const {
    const int left = int(offsetSuitLarge[suit].x), right = int(offsetSuitLarge[suit].y);
    const int top = int(offsetTopBottomSuitLarge[suit].x), bottom = int(offsetTopBottomSuitLarge[suit].y);
    return {left, top, cardWidth - left - right, cardHeight - top - bottom};
  }
  bool HasIcon(int rank) const;
  bool HasPips(int rank) const;
  // The rank's text: "A" for 0, "J" 10, "Q" 11, "K" 12, else rank + 1 in decimal.
  static std::string RankText(int rank);
};

inline bool CardFaceSet::HasIcon(int rank) const {
  for (int r : cardsRankHasIcon)
    if (r == rank) return true;
  return false;
}
inline bool CardFaceSet::HasPips(int rank) const {
  for (int r : cardsRankHasPips)
    if (r == rank) return true;
  return false;
}
inline std::string CardFaceSet::RankText(int rank) {
  switch (rank) {
    case 0: return "A";
    case 10: return "J";
    case 11: return "Q";
    case 12: return "K";
    default: return std::to_string(rank + 1);
  }
}

}  // namespace platform
