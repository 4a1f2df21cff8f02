/*
 * Requests an animated there-and-back move, which leaves nothing for an undo to do.
 */
#include "commands/MoveHintCommand.h"

namespace solitaire {

void MoveHintCommand::execute() { viewer->MoveCard(id, dest_id, true, true); }

}  // namespace solitaire
