#pragma once
// The pile-holder ids handed to the table view at the start of a game.

#include <array>

namespace solitaire {

class ConstantContainer {
 public:
  int nullCard = -1;                           // the "no card" id
  int deckStackHolder = -100;                  // holder of the Deck pile (stock and waste)
  std::array<int, 4> foundationStackHolder{};  // -101 … -104: hearts, diamonds, clubs, spades
  std::array<int, 7> tableauStackHolder{};     // -105 … -111: tableau piles 0 … 6

  ConstantContainer() = default;
  ConstantContainer(int null_card, int deck_stack_holder, const std::array<int, 4>& foundation_stack_holder,
                    const std::array<int, 7>& tableau_stack_holder)
      : nullCard(null_card),
        deckStackHolder(deck_stack_holder),
        foundationStackHolder(foundation_stack_holder),
        tableauStackHolder(tableau_stack_holder) {}

  int NULL_CARD() const { return nullCard; }
  int DECK_STACK_HOLDER() const { return deckStackHolder; }
  const std::array<int, 4>& FOUNDATION_STACK_HOLDER() const { return foundationStackHolder; }
  const std::array<int, 7>& TABLEAU_STACK_HOLDER() const { return tableauStackHolder; }
};

}  // namespace solitaire
