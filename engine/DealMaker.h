#pragma once
// Random deals and one solver attempt on each, all drawn from one seed: the same seed gives the same
// sequence of deals and solutions. Each attempt deals with Data and plays it with the Solver; a solved
// attempt hands back the solver's deal (GetData) and solution (GetSolution).

#include "engine/Card.h"
#include "engine/ContractCommand.h"
#include "engine/Utils.h"

#include <cstdint>
#include <vector>

namespace solitaire {

class DealMaker {
 public:
  struct Attempt {
    bool solved = false;                    // the solver cleared the table
    CardList deal;                          // the solver's deal, in card-line order (when solved)
    std::vector<ContractCommand> solution;  // the steps played (when solved)
  };

  DealMaker(bool isOneCardSet, std::uint64_t seed) : oneCardSet(isOneCardSet), random(seed) {}

  // Deals a new random table and lets one solver attempt play it.
  Attempt Next();

 private:
  bool oneCardSet;  // draw one (true) or draw three
  Utils random;     // source of every deal's and attempt's seed
};

}  // namespace solitaire
