// The pair, the undo stack and the list executor: run order, undo order, what is remembered, and the
// misuse messages.

#include "commands/CommandExecutor.h"
#include "commands/CommandListExecutor.h"
#include "commands/CommandsPair.h"
#include "tests/commands/Recorders.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace solitaire::test {
namespace {

// Without a second argument this makes a pair that holds one command only.
CommandPtr Pair(CommandPtr a, CommandPtr b = nullptr) { return std::make_shared<CommandsPair>(a, b); }

// Each pair runs first then second and undoes second then first. Since a pair is itself a command,
// the rule carries down the tree and ABCD comes back as DCBA.
TEST(CommandsPair, NestedPairsUndoInTheReverseOrderOfExecute) {
  Log log;
  CommandPtr tree = Pair(Pair(Probe(log, "A"), Probe(log, "B")), Pair(Probe(log, "C"), Probe(log, "D")));
  EXPECT_EQ(LinesOf(log, [&] { tree->execute(); }), (Log{"A.execute", "B.execute", "C.execute", "D.execute"}));
  EXPECT_EQ(LinesOf(log, [&] { tree->unexecute(); }),
            (Log{"D.unexecute", "C.unexecute", "B.unexecute", "A.unexecute"}));
}

TEST(CommandsPair, WithoutSecondCommandRunsAndUndoesTheFirstAlone) {
  Log log;
  auto pair = std::make_shared<CommandsPair>(Probe(log, "A"));
  pair->execute();
  EXPECT_TRUE(pair->IsExecuted());
  pair->unexecute();
  EXPECT_FALSE(pair->IsExecuted());
  EXPECT_EQ(log, (Log{"A.execute", "A.unexecute"}));
  // Only the second command is optional: a null first one is refused even when a second is given.
  EXPECT_THROW(CommandsPair(nullptr, Probe(log, "B")), std::invalid_argument);
}

TEST(CommandExecutor, UndoesMostRecentFirstAndTellsTheListenerOncePerUndo) {
  Log log;
  int told = 0;
  CommandExecutor executor([&] { ++told; });
  for (const char* name : {"A", "B", "C"}) executor.Execute(Probe(log, name), true);
  executor.Execute(Probe(log, "shake"), false);  // not remembered
  // Three, not four: the shake ran but was not put on the undo stack, so the first undo reaches C.
  EXPECT_EQ(executor.Count(), 3);

  EXPECT_EQ(LinesOf(log,
                    [&] {
                      executor.Unexecute();
                      executor.Unexecute();
                    }),
            (Log{"C.unexecute", "B.unexecute"}));
  EXPECT_EQ(told, 2);
  EXPECT_TRUE(executor.HasCommands());
  EXPECT_EQ(executor.Count(), 1);

  executor.Unexecute();
  EXPECT_EQ(log.back(), "A.unexecute");
  EXPECT_FALSE(executor.HasCommands());
  // Undo on an empty stack throws, and it does so without calling the listener, so the count stays
  // at 3.
  EXPECT_THROW(executor.Unexecute(), std::logic_error);
  EXPECT_EQ(told, 3) << "a failed undo tells nobody";
}

TEST(CommandExecutor, ExecuteWithoutUndoAndResetLeaveNothingToUndo) {
  Log log;
  int told = 0;
  CommandExecutor executor;
  executor.SetUndoListener([&] { ++told; });
  executor.Execute(Probe(log, "shake"), false);
  EXPECT_FALSE(executor.HasCommands());
  EXPECT_EQ(log, (Log{"shake.execute"}));

  executor.Execute(Probe(log, "A"), true);
  executor.Execute(Probe(log, "B"), true);
  // Reset forgets the commands without running their undo, so the log keeps just the three execute
  // lines and the listener is not called.
  executor.Reset();
  EXPECT_FALSE(executor.HasCommands());
  EXPECT_EQ(told, 0);
  EXPECT_EQ(log.size(), 3u) << "reset undoes nothing";
}

TEST(CommandListExecutor, PlaysInOrderOnceAndStopsAtTheEnd) {
  Log log;
  CommandListExecutor list;
  list.Add(Probe(log, "A"));
  list.Add(Probe(log, "B"));
  while (list.HasNext()) list.ExecuteNext();
  EXPECT_EQ(log, (Log{"A.execute", "B.execute"}));
  // Running past the end is an error, not a silent no-op, so callers have to ask HasNext first.
  EXPECT_THROW(list.ExecuteNext(), std::logic_error);

  list.Add(Probe(log, "C"));  // appended after the played ones: only it is next
  list.ExecuteNext();
  EXPECT_EQ(log.back(), "C.execute");
  // Reset also takes the position back to 0, so that a list filled afterwards starts with its
  // first command.
  list.Reset();
  EXPECT_FALSE(list.HasNext());
  EXPECT_EQ(list.Iterator(), 0);
}

}  // namespace
}  // namespace solitaire::test
