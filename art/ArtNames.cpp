/*
 * Builds the catalogue keys of the numbered pictures by joining fixed prefixes with decimal
 * indexes, so that code adding a picture and code looking it up spell its name alike. The
 * functions keep no state and don't check set, suit or rank: an index out of range simply yields a
 * name for it.
 */
#include "art/ArtNames.h"

namespace solitaire {
namespace {

// The view is copied into the result before the call returns, so callers may pass a temporary
// string as the part.
std::string Face(int set, std::string_view part) { return "face/" + std::to_string(set) + "/" + std::string(part); }

}  // namespace

std::string ArtNames::FaceBlank(int set) { return Face(set, "blank"); }
std::string ArtNames::FaceSuitLarge(int set, int suit) { return Face(set, "suitLarge/" + std::to_string(suit)); }
std::string ArtNames::FaceSuitSmall(int set, int suit) { return Face(set, "suitSmall/" + std::to_string(suit)); }
// Keyed by colour, not suit, so two suits share one picture: set 2, red, rank 11 gives
// face/2/numbersRed/11.
std::string ArtNames::FaceNumber(int set, bool red, int rank) {
  return Face(set, std::string(red ? "numbersRed/" : "numbersBlack/") + std::to_string(rank));
}
std::string ArtNames::FaceCourt(int set, int suit, int court) {
  return Face(set, "court/" + std::to_string(suit) + "/" + std::to_string(court));
}
std::string ArtNames::FacePips(int set, int suit, int rank) {
  return Face(set, "pips/" + std::to_string(suit) + "/" + std::to_string(rank));
}
std::string ArtNames::FacePreview(int set) { return Face(set, "preview"); }
std::string ArtNames::Back(int index) { return "back/" + std::to_string(index); }
std::string ArtNames::Background(bool portrait, int index) {
  return std::string(portrait ? "background/portrait/" : "background/landscape/") + std::to_string(index);
}
std::string ArtNames::BackgroundPreview(int index) { return "background/preview/" + std::to_string(index); }
std::string ArtNames::Medal(int medalType) {
  switch (medalType) {
    case 1: return "medal/Bronze";
    case 2: return "medal/Silver";
    case 3: return "medal/Gold";
    default: return "medal/None";
  }
}
std::string ArtNames::Button(int colorIndex, bool pressed) {
  return "button/" + std::to_string(colorIndex) + (pressed ? "/pressed" : "");
}
// Any negative suit, not just -1, gives the holder without a suit.
std::string ArtNames::FoundationHolder(int suit) {
  return suit < 0 ? "holder/foundation" : "holder/foundation/" + std::to_string(suit);
}
std::string ArtNames::Salute(int suit) { return "salute/" + std::to_string(suit); }

}  // namespace solitaire
