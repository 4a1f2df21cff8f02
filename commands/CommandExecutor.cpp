#include "commands/CommandExecutor.h"

#include <stdexcept>
#include <utility>

namespace solitaire {

void CommandExecutor::Execute(CommandPtr command, bool canUndo) {
  if (!command) throw std::invalid_argument("CommandExecutor::Execute needs a command");
  command->execute();
  if (canUndo) executedCommands.push_back(std::move(command));
}

void CommandExecutor::Unexecute() {
  if (executedCommands.empty()) throw std::logic_error("no commands found");
  // Held here so that a listener or the command itself may touch the stack safely.
  CommandPtr last = executedCommands.back();
  last->unexecute();
  executedCommands.pop_back();
  if (onUndo_) {
    UndoListener listener = onUndo_;
    listener();
  }
}

}  // namespace solitaire
