/*
 * Walks each pile from bottom to top, remembering the card below, and returns a text for the first
 * fault met or an empty string when there is none. The holder id picks which rules apply, and the
 * card map supplies rank and suit.
 */
#include "engine/LayoutCheck.h"

namespace solitaire {

namespace {

bool IsRed(const Card& card) { return card.suit == 0 || card.suit == 1; }

// The suit of a foundation holder: -101 hearts, -102 diamonds, -103 clubs, -104 spades.
int SuitOfFoundation(int holderId) {
  // Holder -101 reads entry 0 and -104 entry 3; any other id would index outside the array, so
  // Check calls this only for foundations.
  static constexpr int SUITS[] = {1, 0, 2, 3};
  return SUITS[-101 - holderId];
}

std::string Where(int holderId, std::size_t place) {
  return "pile " + std::to_string(holderId) + ", card " + std::to_string(place + 1);
}

}  // namespace

std::string LayoutCheck::Check(const std::vector<Pile>& piles, const std::map<int, CardPtr>& cards) {
  for (const Pile& pile : piles) {
    const int holder = pile.holderId;
    const bool tableau = holder <= -105 && holder >= -111;
    const bool foundation = holder <= -101 && holder >= -104;
    if (!tableau && !foundation && holder != -100 && holder != -300) return "unknown pile " + std::to_string(holder);
    // Reset for each pile, so a bottom card is never compared with the previous pile's top.
    const Card* below = nullptr;
    bool belowOpen = false;
    for (std::size_t i = 0; i < pile.cards.size(); ++i) {
      const auto& [id, open] = pile.cards[i];
      auto found = cards.find(id);
      // A null pointer in the map counts as an unknown card, which keeps the dereference below
      // valid.
      if (found == cards.end() || !found->second) return Where(holder, i) + ": unknown card " + std::to_string(id);
      const Card& card = *found->second;
      if (holder == -100 && open) return Where(holder, i) + ": face up in the stock";
      if (holder == -300 && !open) return Where(holder, i) + ": face down on the waste";
      if (foundation) {
        if (!open) return Where(holder, i) + ": face down on a foundation";
        // Position alone fixes the rank: index 0 must be the ace and index 12 the king.
        if (card.suit != SuitOfFoundation(holder) || card.rank != static_cast<int>(i) + 1)
          return Where(holder, i) + ": card " + std::to_string(id) + " does not follow on that foundation";
      }
      if (tableau && below) {
        if (belowOpen && !open) return Where(holder, i) + ": a face-down card on a face-up one";
        // A black 8 on a red 9 passes: 9 - 8 is 1 and the colours differ. The first face-up card
        // on a face-down one is not compared at all.
        if (belowOpen && open && (below->rank - card.rank != 1 || IsRed(*below) == IsRed(card)))
          return Where(holder, i) + ": card " + std::to_string(id) + " does not go on card " +
                 std::to_string(below->id);
      }
      below = &card;
      belowOpen = open;
    }
  }
  return {};
}

}  // namespace solitaire
