#pragma once
// Checks a table layout (every pile's cards, bottom to top, with their face states) by the rules that
// every position of a game keeps, the same ones a deal is held to:
// - a tableau pile is face-down cards, then face-up ones (never a face-down card on a face-up one),
//   and its face-up cards are a run, each one rank lower than the card below and of the other colour;
// - a foundation holds its suit from the ace up, one rank at a time, face up (-101 hearts,
//   -102 diamonds, -103 clubs, -104 spades);
// - the stock (-100) is face down, the waste (-300) face up.
// Which cards there are (52, each once) is the caller's to check.

#include "engine/Card.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace solitaire {

class LayoutCheck {
 public:
  struct Pile {
    int holderId = 0;                         // -100 stock, -300 waste, -101 … -104, -105 … -111
    std::vector<std::pair<int, bool>> cards;  // card id and face up, bottom to top
  };

  // "" when the layout keeps the rules, else what is wrong with the first pile at fault. `cards`
  // gives each card's rank and suit by id; a card it does not know is a fault.
  static std::string Check(const std::vector<Pile>& piles, const std::map<int, CardPtr>& cards);
};

}  // namespace solitaire
