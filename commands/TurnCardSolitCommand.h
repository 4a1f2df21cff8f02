#pragma once
// Engine side of uncovering a card: the engine flips the card's face state, and flips it back on undo.

#include "commands/ICommand.h"
#include "commands/IManagerBaseCommands.h"

namespace solitaire {

class TurnCardSolitCommand final : public ICommand {
 public:
  // `manager` must outlive the command.
  TurnCardSolitCommand(IManagerBaseCommands& managerContext, int cardId) : manager(&managerContext), id(cardId) {}

  void execute() override;    // TurnCard(id)
  void unexecute() override;  // TurnCard(id): flips it back

 private:
  IManagerBaseCommands* manager;
  int id;                 // the card flipped
  bool executed = false;  // executed and not undone since
};

}  // namespace solitaire
