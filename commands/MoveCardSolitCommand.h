#pragma once
// Engine side of a card move: the engine moves card `id` (with the cards on it) onto `dest_id`, and on
// undo back onto `parent_id` (what the card lay on in the engine's table state).

#include "commands/ICommand.h"
#include "commands/IManagerBaseCommands.h"

namespace solitaire {

class MoveCardSolitCommand final : public ICommand {
 public:
  // `manager` must outlive the command.
  MoveCardSolitCommand(IManagerBaseCommands& managerContext, int cardId, int destId, int parentId)
      : manager(&managerContext), id(cardId), dest_id(destId), parent_id(parentId) {}

  void execute() override;    // Move(id, dest_id)
  void unexecute() override;  // Move(id, parent_id)

 private:
  IManagerBaseCommands* manager;
  int id;                 // the card moved
  int dest_id;            // where it goes
  int parent_id;          // where undo puts it back: a card, or a holder id (-100 for the Deck pile)
  bool executed = false;  // executed and not undone since
};

}  // namespace solitaire
