#pragma once
// The undo stack of the game in progress. Commands executed with undo are remembered, most recent
// last; Unexecute takes back the most recent one and then tells the undo listener (the saved-game
// record, which drops its last recorded player step).

#include "commands/ICommand.h"

#include <functional>

namespace solitaire {

class CommandExecutor {
 public:
  using UndoListener = std::function<void()>;

  CommandExecutor() = default;
  // `onUndo` is called once after every successful Unexecute (may be empty).
  explicit CommandExecutor(UndoListener listener) : onUndo_(std::move(listener)) {}

  // Runs the command; when `canUndo`, pushes it on the stack. A command that throws is not pushed.
  // Null commands are a programming error (std::invalid_argument).
  void Execute(CommandPtr command, bool canUndo);
  // The stack is not empty.
  bool HasCommands() const { return !executedCommands.empty(); }
  // Undoes and pops the most recent command, then calls the undo listener.
  // std::logic_error "no commands found" on an empty stack.
  void Unexecute();
  // Empties the stack (a new game, a restart, leaving the table); the listener is not called.
  void Reset() { executedCommands.clear(); }
  // Number of commands that can be undone.
  int Count() const { return static_cast<int>(executedCommands.size()); }

  // The seam to the saved-game record: the game's continue mode plugs its UndoCardInMatch in here.
  void SetUndoListener(UndoListener listener) { onUndo_ = std::move(listener); }

 private:
  CommandList executedCommands;  // undoable commands, most recent last
  UndoListener onUndo_;          // told after each undo; may be empty
};

}  // namespace solitaire
