#pragma once
// Marks a card as credited for reaching a tableau pile; undo clears the mark so the card can earn it again.

#include "commands/ICommand.h"
#include "commands/IManagerBaseCommands.h"

namespace solitaire {

class SetCommunityCardCommand final : public ICommand {
 public:
  // `manager` must outlive the command.
  SetCommunityCardCommand(IManagerBaseCommands& managerContext, int cardId) : manager(&managerContext), id(cardId) {}

  void execute() override;    // SetCommunityCardMove(id, true)
  void unexecute() override;  // SetCommunityCardMove(id, false)

 private:
  IManagerBaseCommands* manager;
  int id;                 // the card credited
  bool executed = false;  // executed and not undone since
};

}  // namespace solitaire
