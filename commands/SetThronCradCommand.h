#pragma once
// Marks a card as credited for reaching a foundation; undo clears the mark so the card can earn it again.

#include "commands/ICommand.h"
#include "commands/IManagerBaseCommands.h"

namespace solitaire {

class SetThronCradCommand final : public ICommand {
 public:
  // `manager` must outlive the command.
  SetThronCradCommand(IManagerBaseCommands& managerContext, int cardId) : manager(&managerContext), id(cardId) {}

  void execute() override;    // SetThronCardMove(id, true)
  void unexecute() override;  // SetThronCardMove(id, false)

 private:
  IManagerBaseCommands* manager;
  int id;                 // the card credited
  bool executed = false;  // executed and not undone since
};

}  // namespace solitaire
