#pragma once
// View side of uncovering a card: shows card `id` face up, and on undo gives it back the face state
// it had before (`open`, taken when the command was built).

#include "commands/ICommand.h"
#include "commands/IViewBaseCommands.h"
#include "commands/RestoreGate.h"

#include <memory>

namespace solitaire {

class TurnCardCommand final : public ICommand {
 public:
  // `viewer` must outlive the command; `gate` as for MoveCardCommand.
  TurnCardCommand(IViewBaseCommands& viewer, int id, bool open, std::shared_ptr<const RestoreGate> gate = nullptr);

  // TurnCard(id, true) unless a saved game is being restored.
  void execute() override;
  // TurnCard(id, open).
  void unexecute() override;

 private:
  IViewBaseCommands* viewer;
  int id;                                    // the card turned
  bool open;                                 // its face state before the command
  bool executed = false;                     // executed and not undone since
  std::shared_ptr<const RestoreGate> gate_;  // readiness flag; null = always ready
};

}  // namespace solitaire
