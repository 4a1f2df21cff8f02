/*
 * Raises the card's tableau flag through the manager; undo writes false without consulting an
 * earlier value.
 */
#include "commands/SetCommunityCardCommand.h"

namespace solitaire {

void SetCommunityCardCommand::execute() {
  manager->SetCommunityCardMove(id, true);
  executed = true;
}

void SetCommunityCardCommand::unexecute() {
  manager->SetCommunityCardMove(id, false);
  executed = false;
}

}  // namespace solitaire
