/*
 * Uses one manager operation for both directions: false recycles the waste, true takes that back.
 */
#include "commands/TurnDeckSolitCommand.h"

namespace solitaire {

void TurnDeckSolitCommand::execute() {
  manager->ReverseDeck(false);
  executed = true;
}

void TurnDeckSolitCommand::unexecute() {
  manager->ReverseDeck(true);
  executed = false;
}

}  // namespace solitaire
