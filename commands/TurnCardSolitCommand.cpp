/*
 * Uses the same flip for run and undo, so the two must alternate to keep the face right.
 */
#include "commands/TurnCardSolitCommand.h"

namespace solitaire {

void TurnCardSolitCommand::execute() {
  manager->TurnCard(id);
  executed = true;
}

void TurnCardSolitCommand::unexecute() {
  manager->TurnCard(id);
  executed = false;
}

}  // namespace solitaire
