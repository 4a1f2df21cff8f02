#pragma once
// One playing card of the rules engine. Cards are shared objects: the table state, a locator result
// and a caller may hold the same card, and a change made through one is seen through all of them.

#include <memory>
#include <string>
#include <vector>

namespace solitaire {

class Card;
using CardPtr = std::shared_ptr<Card>;
using CardList = std::vector<CardPtr>;

class Card {
 public:
  static constexpr int ACE = 1;
  static constexpr int KING = 13;
  static constexpr int RED_SUIT_RANGE = 1;  // suits 0 (diamonds) and 1 (hearts) are red, 2 and 3 black

  int id = 0;                       // card id, 1 … 52 on a full table
  int rank = 0;                     // 1 (ace) … 13 (king)
  int suit = 0;                     // 0 diamonds, 1 hearts, 2 clubs, 3 spades
  bool isOpened = false;            // the card lies face up
  bool isMovedToCommunity = false;  // already earned its one-time score for reaching a tableau pile
  bool isMovedToThron = false;      // already earned its one-time score for reaching a foundation

  // All fields zero or false.
  Card() = default;
  // A face-down card without score flags.
  Card(int id, int rank, int suit);
  Card(int id, int rank, int suit, bool isOpened);
  Card(int id, int rank, int suit, bool isOpened, bool isMovedToCommunity, bool isMovedToThron);

  // A new card object with all six fields equal; changing one never changes the other.
  CardPtr Copy() const;
  // Sets id, rank, suit and face state; the score flags stay as they are.
  void SetCard(int id, int rank, int suit, bool isOpened);
  // "[Card: Id=…, Rank=…, Suit=…, IsOpened=…, IsRed=…, IsAce=…, IsKing=…]", booleans as True/False.
  std::string ToString() const;

  int Id() const { return id; }
  int Rank() const { return rank; }
  int Suit() const { return suit; }
  bool IsOpened() const { return isOpened; }
  void SetIsOpened(bool value) { isOpened = value; }
  bool IsPayedForCommunity() const { return isMovedToCommunity; }
  void SetIsPayedForCommunity(bool value) { isMovedToCommunity = value; }
  bool IsPayedForThron() const { return isMovedToThron; }
  void SetIsPayedForThron(bool value) { isMovedToThron = value; }
  // suit < 2; the placeholder suit -1 counts as red here (the move rules take colours from the layout,
  // where a holder has none).
  bool IsRed() const { return suit <= RED_SUIT_RANGE; }
  bool IsAce() const { return rank == ACE; }
  bool IsKing() const { return rank == KING; }
};

// Shorthand for std::make_shared<Card>(…).
CardPtr MakeCard(int id, int rank, int suit, bool isOpened = false);

}  // namespace solitaire
