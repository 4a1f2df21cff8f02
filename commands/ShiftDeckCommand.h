#pragma once
// View side of a draw: one card from the stock to the waste (`forward`), undone by the reverse move.

#include "commands/ICommand.h"
#include "commands/IViewBaseCommands.h"

namespace solitaire {

class ShiftDeckCommand final : public ICommand {
 public:
  // `viewer` must outlive the command.
  ShiftDeckCommand(IViewBaseCommands& view, bool isForward) : viewer(&view), forward(isForward) {}

  void execute() override;    // ShiftDeck(forward)
  void unexecute() override;  // ShiftDeck(!forward)

 private:
  IViewBaseCommands* viewer;
  bool forward;           // true: stock to waste
  bool executed = false;  // executed and not undone since
};

}  // namespace solitaire
