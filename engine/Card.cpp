/*
 * Implements the card's constructors, copying, resetting and text form; every constructor here
 * stores its values unchecked, so ids, ranks and suits outside a real deck are possible.
 */
#include "engine/Card.h"

namespace solitaire {

namespace {
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

Card::Card(int cardId, int cardRank, int cardSuit) : id(cardId), rank(cardRank), suit(cardSuit) {}

Card::Card(int cardId, int cardRank, int cardSuit, bool opened)
    : id(cardId), rank(cardRank), suit(cardSuit), isOpened(opened) {}

Card::Card(int cardId, int cardRank, int cardSuit, bool opened, bool movedToCommunity, bool movedToThron)
    : id(cardId),
      rank(cardRank),
      suit(cardSuit),
      isOpened(opened),
      isMovedToCommunity(movedToCommunity),
      isMovedToThron(movedToThron) {}

// Copies the object itself, unlike copying a CardPtr, which would share one card between both
// holders.
CardPtr Card::Copy() const { return std::make_shared<Card>(*this); }

// Changes the card in place, so every holder of its pointer sees the new values.
void Card::SetCard(int cardId, int cardRank, int cardSuit, bool opened) {
  id = cardId;
  rank = cardRank;
  suit = cardSuit;
  isOpened = opened;
}

std::string Card::ToString() const {
  return "[Card: Id=" + std::to_string(id) + ", Rank=" + std::to_string(rank) + ", Suit=" + std::to_string(suit) +
         ", IsOpened=" + TrueFalse(isOpened) + ", IsRed=" + TrueFalse(IsRed()) + ", IsAce=" + TrueFalse(IsAce()) +
         ", IsKing=" + TrueFalse(IsKing()) + "]";
}

// The score flags start out false.
CardPtr MakeCard(int id, int rank, int suit, bool isOpened) { return std::make_shared<Card>(id, rank, suit, isOpened); }

}  // namespace solitaire
