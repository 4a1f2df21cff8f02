#pragma once
// A list of commands played one after another (the solution replay, the hint moves). Commands run
// here are never put on the undo stack.

#include "commands/ICommand.h"

namespace solitaire {

class CommandListExecutor {
 public:
  // Appends a command to the list (null commands: std::invalid_argument).
  void Add(CommandPtr command);
  // The list holds a command that has not run yet.
  bool HasNext() const { return iterator < static_cast<int>(listCommands.size()); }
  // Runs the next command and moves past it; std::logic_error "no next command" at the end of the
  // list. The position moves on before the command runs, so a command that throws is not retried.
  void ExecuteNext();
  // Empties the list and goes back to its start.
  void Reset();

  int Iterator() const { return iterator; }
  int Size() const { return static_cast<int>(listCommands.size()); }

 private:
  int iterator = 0;          // index of the next command to run
  CommandList listCommands;  // the commands, in playing order
};

}  // namespace solitaire
