/*
 * Makes one random deal, lets the solver play it, and fills the attempt's deal and solution only
 * when it was solved.
 */
#include "engine/DealMaker.h"

#include "engine/Data.h"
#include "engine/Solver.h"

namespace solitaire {

DealMaker::Attempt DealMaker::Next() {
  // The deal's seed is drawn before the solver's; swapping them changes every sequence a given
  // seed yields.
  Data table{Utils(random.NextSeed())};
  Solver solver(table, oneCardSet, false, random.NextSeed());
  Attempt attempt;
  attempt.solved = solver.SolveAndBuild();
  if (attempt.solved) {
    attempt.deal = solver.GetData().GetStartingCards();
    attempt.solution = solver.GetSolution();
  }
  return attempt;
}

}  // namespace solitaire
