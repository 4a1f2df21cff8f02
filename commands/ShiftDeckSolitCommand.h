#pragma once
// Engine side of a draw: the engine draws one stock card, and takes the draw back on undo.

#include "commands/ICommand.h"
#include "commands/IManagerBaseCommands.h"

namespace solitaire {

class ShiftDeckSolitCommand final : public ICommand {
 public:
  // `manager` must outlive the command.
  explicit ShiftDeckSolitCommand(IManagerBaseCommands& managerContext) : manager(&managerContext) {}

  void execute() override;    // ShiftDeck()
  void unexecute() override;  // UndoShiftDeck()

 private:
  IManagerBaseCommands* manager;
  bool executed = false;  // executed and not undone since
};

}  // namespace solitaire
