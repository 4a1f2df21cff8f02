#pragma once
// The answer of the table state's locator (Data::IdAnalizator) for one id. Only the locator fills it.

#include "engine/Card.h"

namespace solitaire {

class IdResult {
 public:
  int id = -1;                     // the id asked for, once found
  bool isFind = false;             // a foundation or tableau holder, or a card on the table
  bool isBase = false;             // a foundation or tableau holder
  bool isInThronBase = false;      // a foundation holder
  bool isInCommunityBase = false;  // a tableau holder
  bool isCard = false;             // a card on the table
  bool isInDeck = false;           // the card lies in the Deck pile
  bool isInThron = false;          // the card lies on a foundation
  bool isInCommunity = false;      // the card lies in a tableau pile
  CardPtr card;                    // the live card; a fresh result holds a placeholder (-1, -1, -1, face down)
  int conteinerIndex = -1;         // container index of the holder or of the card's pile
  int elementIndex = -1;           // the card's position in its pile, 0 = bottom
  bool isFirst = false;            // the card is the bottom card of its pile
  bool isLast = false;             // the card is the top card of its pile
  int parentId = -1;               // the card directly beneath, or the pile's holder id for a bottom card

  // A fresh result: nothing found, with its own placeholder card.
  IdResult();
};

}  // namespace solitaire
