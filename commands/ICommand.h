#pragma once
// One undoable change to the table. A command does its change on execute() and takes it back on
// unexecute(). Commands are shared objects: a pair, an executor and the code that built a command may
// hold the same one, and it lives as long as anything holds it.

#include <memory>
#include <vector>

namespace solitaire {

class ICommand {
 public:
  virtual ~ICommand() = default;
  // Does the command's change.
  virtual void execute() = 0;
  // Takes back what execute() did.
  virtual void unexecute() = 0;
};

using CommandPtr = std::shared_ptr<ICommand>;
using CommandList = std::vector<CommandPtr>;

}  // namespace solitaire
