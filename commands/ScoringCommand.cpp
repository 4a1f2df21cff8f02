/*
 * Passes the points to the manager, negated on undo: 10 becomes -10.
 */
#include "commands/ScoringCommand.h"

namespace solitaire {

void ScoringCommand::execute() {
  manager->Score(score);
  executed = true;
}

void ScoringCommand::unexecute() {
  manager->Score(-score);
  executed = false;
}

}  // namespace solitaire
