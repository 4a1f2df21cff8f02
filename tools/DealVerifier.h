#pragma once
// Replays a stored solution on the engine's table state and checks every step by the rules of
// Klondike, independently of the engine's own move rules:
// - a moved card is face up; a waste or foundation card moves only from the top, a tableau card with
//   the run on it; nothing is put on the waste or the stock;
// - on the tableau: one rank lower and the other colour, or a king onto an empty pile;
// - on a foundation: a single card, the ace of the foundation's suit onto the empty foundation, then
//   the same suit one rank higher;
// - a turned card is a face-down tableau card that is uncovered, or is uncovered by the very next step;
// - a draw only with cards left in the stock (draw three: as many as a turn shows, at most 3); a
//   recycle only with the stock empty;
// and at the end all 52 cards lie on their foundations.

#include "engine/Card.h"
#include "engine/ContractCommand.h"

#include <string>
#include <vector>

namespace solitaire {

class DealVerifier {
 public:
  struct Result {
    bool ok = true;       // the deal is legal and its solution clears the table
    int step = 0;         // the failing step, from 1; 0 for the deal itself; steps + 1 for the end
    std::string reason;   // what is wrong, one line
  };

  // Checks the starting position (the tableau tops are turned face up by the deal; every other card
  // must start face down), then every step, then the end. `deck` must be a full deal (CheckDeck).
  static Result Verify(const CardList& deck, const std::vector<ContractCommand>& solution, bool isOneCardSet);
};

}  // namespace solitaire
