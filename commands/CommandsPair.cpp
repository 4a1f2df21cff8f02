/*
 * Runs two commands as one undoable step, the second being optional, and updates the pair's flag
 * only once both halves have returned.
 */
#include "commands/CommandsPair.h"

#include <stdexcept>
#include <utility>

namespace solitaire {

CommandsPair::CommandsPair(CommandPtr first, CommandPtr second)
    : command1(std::move(first)), command2(std::move(second)) {
  // Tests the member because `first` has already been moved from.
  if (!command1) throw std::invalid_argument("CommandsPair needs a first command");
}

void CommandsPair::execute() {
  command1->execute();
  if (command2) command2->execute();
  executed = true;
}

void CommandsPair::unexecute() {
  if (command2) command2->unexecute();
  command1->unexecute();
  executed = false;
}

}  // namespace solitaire
