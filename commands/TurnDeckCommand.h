#pragma once
// View side of a stock recycle: the waste turned over into the stock (`forward`), undone by the reverse.

#include "commands/ICommand.h"
#include "commands/IViewBaseCommands.h"

namespace solitaire {

class TurnDeckCommand final : public ICommand {
 public:
  // `viewer` must outlive the command.
  TurnDeckCommand(IViewBaseCommands& view, bool isForward) : viewer(&view), forward(isForward) {}

  void execute() override;    // TurnDeck(forward)
  void unexecute() override;  // TurnDeck(!forward)

 private:
  IViewBaseCommands* viewer;
  bool forward;           // true: waste back into the stock
  bool executed = false;  // executed and not undone since
};

}  // namespace solitaire
