#pragma once
// Shakes a card that cannot move. Executed without undo; undoing it is a programming error.

#include "commands/ICommand.h"
#include "commands/IViewBaseCommands.h"

namespace solitaire {

class ShakeCardCommand final : public ICommand {
 public:
  // `viewer` must outlive the command.
  ShakeCardCommand(IViewBaseCommands& view, int cardId) : viewer(&view), id(cardId) {}

  void execute() override;    // ShakeCard(id)
  void unexecute() override;  // std::logic_error "Shake can't be unexecuted!"

 private:
  IViewBaseCommands* viewer;
  int id;  // the card shaken
};

}  // namespace solitaire
