/*
 * Opens the card in the view and on undo gives back the face captured at construction, without
 * consulting the gate.
 */
#include "commands/TurnCardCommand.h"

#include <utility>

namespace solitaire {

TurnCardCommand::TurnCardCommand(IViewBaseCommands& view, int card, bool isOpen,
                                 std::shared_ptr<const RestoreGate> restoreGate)
    : viewer(&view), id(card), open(isOpen), gate_(std::move(restoreGate)) {}

void TurnCardCommand::execute() {
  // While restoring, the view is left alone but the command still counts as executed.
  if (!gate_ || !gate_->IsRestoring()) viewer->TurnCard(id, true);
  executed = true;
}

void TurnCardCommand::unexecute() {
  viewer->TurnCard(id, open);
  executed = false;
}

}  // namespace solitaire
