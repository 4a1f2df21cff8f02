/*
 * Forwards the shake to the view; undo always throws, so this command must stay out of anything
 * undone.
 */
#include "commands/ShakeCardCommand.h"

#include <stdexcept>

namespace solitaire {

void ShakeCardCommand::execute() { viewer->ShakeCard(id); }

void ShakeCardCommand::unexecute() { throw std::logic_error("Shake can't be unexecuted!"); }

}  // namespace solitaire
