/*
 * Passes the stored direction to the view, and its opposite on undo; the returned card id is
 * dropped.
 */
#include "commands/ShiftDeckCommand.h"

namespace solitaire {

void ShiftDeckCommand::execute() {
  viewer->ShiftDeck(forward);
  executed = true;
}

void ShiftDeckCommand::unexecute() {
  viewer->ShiftDeck(!forward);
  executed = false;
}

}  // namespace solitaire
