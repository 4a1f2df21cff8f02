#pragma once
// Two commands bound into one: execute runs the first, then the second; unexecute runs them back in the
// reverse order. Pairs nest, so one pair carries a whole tree of commands as a single undoable unit.

#include "commands/ICommand.h"

namespace solitaire {

class CommandsPair final : public ICommand {
 public:
  // `command1` is required (std::invalid_argument when null); `command2` may be absent.
  explicit CommandsPair(CommandPtr command1, CommandPtr command2 = nullptr);

  // command1, then command2 when present; executed = true.
  void execute() override;
  // command2 when present, then command1; executed = false.
  void unexecute() override;

  bool IsExecuted() const { return executed; }
  const CommandPtr& Command1() const { return command1; }
  const CommandPtr& Command2() const { return command2; }  // null when absent

 private:
  bool executed = false;  // the pair has run and not been undone since
  CommandPtr command1;    // runs first, is undone last
  CommandPtr command2;    // runs second, is undone first; may be null
};

}  // namespace solitaire
