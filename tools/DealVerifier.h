#pragma once
// Replays a stored solution on the engine's table state and checks every step by the rules of
// Klondike (SolutionCheck), in the draw mode the list is made for: a list made for the other mode
// fails at its first draw. At the end all 52 cards lie on their foundations.

#include "engine/Card.h"
#include "engine/ContractCommand.h"

#include <string>
#include <vector>

namespace solitaire {

class DealVerifier {
 public:
  struct Result {
    bool ok = true;      // the deal is legal and its solution clears the table
    int step = 0;        // the failing step, from 1; 0 for the deal itself; steps + 1 for the end
    std::string reason;  // what is wrong, one line
  };

  // Checks the starting position (the tableau tops are turned face up by the deal; every other card
  // must start face down), then every step, then the end. `deck` must be a full deal (CheckDeck).
  static Result Verify(const CardList& deck, const std::vector<ContractCommand>& solution, bool isOneCardSet);
};

}  // namespace solitaire
