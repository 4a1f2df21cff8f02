#pragma once
// Engine side of a stock recycle: the engine turns the waste back into the stock, and takes that back on undo.

#include "commands/ICommand.h"
#include "commands/IManagerBaseCommands.h"

namespace solitaire {

class TurnDeckSolitCommand final : public ICommand {
 public:
  // `manager` must outlive the command.
  explicit TurnDeckSolitCommand(IManagerBaseCommands& managerContext) : manager(&managerContext) {}

  void execute() override;    // ReverseDeck(false)
  void unexecute() override;  // ReverseDeck(true)

 private:
  IManagerBaseCommands* manager;
  bool executed = false;  // executed and not undone since
};

}  // namespace solitaire
