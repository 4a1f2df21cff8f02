#pragma once
// Table positions written as short text, for tests.
//
//   "t0: KS; t1: qh JD; fh: AH; deck: 2c 3h 4S"
//
// Piles are named deck (the Deck pile, list order), fh fd fc fs (the foundations -101 hearts,
// -102 diamonds, -103 clubs, -104 spades) and t0 … t6 (tableau piles -105 … -111), each listed bottom
// to top and separated by ";" or a line break; unnamed piles are empty. A card is a rank
// (A 2 … 9 T J Q K) and a suit (D H C S), upper case face up, lower case face down. Its id is the
// engine's own numbering, 13 × suit + rank (CardId).

#include "engine/Data.h"

#include <string>
#include <string_view>

namespace solitaire::test {

// The id of a card written as above ("QS" or "qs" → 51). Throws std::invalid_argument for bad text.
int CardId(std::string_view card);
// The holder array of a position; throws std::invalid_argument for bad text.
Data::HolderArray ParsePosition(std::string_view text);
// The same, with every card the text leaves out lying on its foundation: for each suit the cards left
// out must be its lowest ones (else std::invalid_argument). For end-game positions.
Data::HolderArray ParsePositionRestHome(std::string_view text);
// A table whose deal is the given position.
Data MakeData(std::string_view text);
// The position of a table in the same text form: non-empty piles in the order deck, fh, fd, fc, fs,
// t0 … t6, joined by "; ".
std::string DescribePosition(const Data& data);

}  // namespace solitaire::test
