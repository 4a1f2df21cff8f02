/*
 * Draws through the manager, whose separate undo call takes the draw back.
 */
#include "commands/ShiftDeckSolitCommand.h"

namespace solitaire {

void ShiftDeckSolitCommand::execute() {
  manager->ShiftDeck();
  executed = true;
}

void ShiftDeckSolitCommand::unexecute() {
  manager->UndoShiftDeck();
  executed = false;
}

}  // namespace solitaire
