#pragma once
// Adds the points of a move to the game's score, and takes them off again on undo. The game's
// scoring applies its own rules (the floor at 0 in standard scoring) to both.

#include "commands/ICommand.h"
#include "commands/IManagerBaseCommands.h"

namespace solitaire {

class ScoringCommand final : public ICommand {
 public:
  // `managerContext` must outlive the command.
  ScoringCommand(IManagerBaseCommands& managerContext, int points) : manager(&managerContext), score(points) {}

  void execute() override;    // Score(score)
  void unexecute() override;  // Score(-score)

  int GetScore() const { return score; }

 private:
  bool executed = false;  // executed and not undone since
  IManagerBaseCommands* manager;
  int score;  // the points this command adds
};

}  // namespace solitaire
