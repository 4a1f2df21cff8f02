#pragma once
// View side of a card move: shows card `id` moving onto `dest_id`, and on undo back onto `parent_id`
// (the object it lay on in the view). A move runs once and is undone at most once between runs.

#include "commands/ICommand.h"
#include "commands/IViewBaseCommands.h"
#include "commands/RestoreGate.h"

#include <memory>

namespace solitaire {

class MoveCardCommand final : public ICommand {
 public:
  // `viewer` must outlive the command. With a `gate` that reports a restore in progress, execute shows
  // nothing; a null gate means the game is ready.
  MoveCardCommand(IViewBaseCommands& viewer, int id, int dest_id, int parent_id, bool animation,
                  std::shared_ptr<const RestoreGate> gate = nullptr);

  // MoveCard(id, dest_id, animation, false) unless restoring; marks the command executed either way.
  // std::logic_error "Cant execute command already executed" when it already is.
  void execute() override;
  // MoveCard(id, parent_id, animation, false). std::logic_error "Cant undo command not executed yet"
  // when it is not executed.
  void unexecute() override;

 private:
  IViewBaseCommands* viewer;
  int id;                                    // the card moved
  int dest_id;                               // where it goes
  int parent_id;                             // where undo puts it back
  bool animation;                            // animate both ways
  bool executed = false;                     // executed and not undone since
  std::shared_ptr<const RestoreGate> gate_;  // readiness flag; null = always ready
};

}  // namespace solitaire
