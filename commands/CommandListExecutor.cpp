/*
 * Plays stored commands in order by moving an index instead of removing them, so Add can still
 * append to a partly played list.
 */
#include "commands/CommandListExecutor.h"

#include <stdexcept>
#include <utility>

namespace solitaire {

void CommandListExecutor::Add(CommandPtr command) {
  if (!command) throw std::invalid_argument("CommandListExecutor::Add needs a command");
  listCommands.push_back(std::move(command));
}

void CommandListExecutor::ExecuteNext() {
  if (!HasNext()) throw std::logic_error("no next command");
  // This copy keeps the command alive if running it resets the list.
  CommandPtr next = listCommands[static_cast<std::size_t>(iterator)];
  ++iterator;
  next->execute();
}

void CommandListExecutor::Reset() {
  listCommands.clear();
  iterator = 0;
}

}  // namespace solitaire
