#pragma once
// One solution step: the unit in which the engine speaks of play (hints, stored solutions, solutions
// built by the solver). Stored solutions write it as "action:idFrom:idTo".

#include <string>

namespace solitaire {

class ContractCommand {
 public:
  // The action of a step; the numbers are those of the stored solution lines.
  enum class State : int {
    Nothing = 0,         // no action; skipped by a replay (idFrom, idTo -1)
    Move = 1,            // move card idFrom, with the cards on it, onto the pile of idTo
    TurnCard = 2,        // turn card idFrom face up
    ShiftDeckOnece = 3,  // one draw from the stock
    ShiftDeckTwice = 4,  // two draws, one step
    ShiftDeckThird = 5,  // three draws, one step
    ReverseDeck = 6,     // turn the finished waste back into the stock
  };

  State action = State::Nothing;  // what the step does; a parsed line may carry any number
  int idFrom = -1;                // card id, or -1
  int idTo = -1;                  // card or holder id, or -1

  ContractCommand() = default;
  explicit ContractCommand(State state) : action(state) {}
  ContractCommand(State state, int from) : action(state), idFrom(from) {}
  ContractCommand(State state, int from, int to) : action(state), idFrom(from), idTo(to) {}

  ContractCommand Copy() const { return *this; }
  State Action() const { return action; }
  int IdFrom() const { return idFrom; }
  int IdTo() const { return idTo; }
  // True for the seven known action numbers 0 … 6.
  bool IsKnownAction() const;
  // Number of cards a draw step draws (1, 2 or 3); 0 for any other action.
  int DrawCount() const;
  // "action:idFrom:idTo", the stored form of one step.
  std::string ToString() const;

  bool operator==(const ContractCommand&) const = default;
};

}  // namespace solitaire
