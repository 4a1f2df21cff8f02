/*
 * Asks the view to turn the deck in the stored direction, and in the opposite one on undo.
 */
#include "commands/TurnDeckCommand.h"

namespace solitaire {

void TurnDeckCommand::execute() {
  viewer->TurnDeck(forward);
  executed = true;
}

void TurnDeckCommand::unexecute() {
  viewer->TurnDeck(!forward);
  executed = false;
}

}  // namespace solitaire
