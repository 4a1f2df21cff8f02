/*
 * Sorts a step by its action number and prints it; that number may lie outside the enum, so it is
 * compared or printed as a plain int.
 */
#include "engine/ContractCommand.h"

namespace solitaire {

bool ContractCommand::IsKnownAction() const {
  int value = static_cast<int>(action);
  return value >= static_cast<int>(State::Nothing) && value <= static_cast<int>(State::ReverseDeck);
}

int ContractCommand::DrawCount() const {
  switch (action) {
    case State::ShiftDeckOnece: return 1;
    case State::ShiftDeckTwice: return 2;
    case State::ShiftDeckThird: return 3;
    default: return 0;
  }
}

std::string ContractCommand::ToString() const {
  // Moving card 12 onto holder -105 gives "1:12:-105".
  return std::to_string(static_cast<int>(action)) + ":" + std::to_string(idFrom) + ":" + std::to_string(idTo);
}

}  // namespace solitaire
