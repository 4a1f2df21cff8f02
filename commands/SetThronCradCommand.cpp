/*
 * Raises the card's foundation flag through the manager; undo writes false without consulting an
 * earlier value.
 */
#include "commands/SetThronCradCommand.h"

namespace solitaire {

void SetThronCradCommand::execute() {
  manager->SetThronCardMove(id, true);
  executed = true;
}

void SetThronCradCommand::unexecute() {
  manager->SetThronCardMove(id, false);
  executed = false;
}

}  // namespace solitaire
