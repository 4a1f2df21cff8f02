/*
 * Drives the engine's Move both ways: undo is an ordinary move back onto the remembered parent.
 */
#include "commands/MoveCardSolitCommand.h"

namespace solitaire {

void MoveCardSolitCommand::execute() {
  manager->Move(id, dest_id);
  executed = true;
}

void MoveCardSolitCommand::unexecute() {
  manager->Move(id, parent_id);
  executed = false;
}

}  // namespace solitaire
