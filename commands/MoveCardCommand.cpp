/*
 * Forwards a card move to the view and guards the order of calls: run and undo must alternate, or
 * std::logic_error is thrown before the view is touched.
 */
#include "commands/MoveCardCommand.h"

#include <stdexcept>
#include <utility>

namespace solitaire {

MoveCardCommand::MoveCardCommand(IViewBaseCommands& view, int card, int dest, int parent, bool anim,
                                 std::shared_ptr<const RestoreGate> restoreGate)
    : viewer(&view), id(card), dest_id(dest), parent_id(parent), animation(anim), gate_(std::move(restoreGate)) {}

void MoveCardCommand::execute() {
  if (executed) throw std::logic_error("Cant execute command already executed");
  // A restore skips only the view call; the flag is still set, so a later undo passes its check.
  if (!gate_ || !gate_->IsRestoring()) viewer->MoveCard(id, dest_id, animation, false);
  executed = true;
}

void MoveCardCommand::unexecute() {
  if (!executed) throw std::logic_error("Cant undo command not executed yet");
  viewer->MoveCard(id, parent_id, animation, false);
  executed = false;
}

}  // namespace solitaire
