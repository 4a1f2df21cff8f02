#pragma once
// A hint move: the card travels to its target and back (the view's hint move). Nothing to undo.

#include "commands/ICommand.h"
#include "commands/IViewBaseCommands.h"

namespace solitaire {

class MoveHintCommand final : public ICommand {
 public:
  // `viewer` must outlive the command.
  MoveHintCommand(IViewBaseCommands& view, int cardId, int destId) : viewer(&view), id(cardId), dest_id(destId) {}

  void execute() override;      // MoveCard(id, dest_id, true, true)
  void unexecute() override {}  // the card is already back in its place

 private:
  IViewBaseCommands* viewer;
  int id;       // the card shown
  int dest_id;  // where it travels to
};

}  // namespace solitaire
