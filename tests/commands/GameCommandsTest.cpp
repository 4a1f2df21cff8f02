// Every concrete command against the recording view and manager: what it calls on execute and on
// undo, the misuse messages, and the restore gate of the view-side move and turn.

#include "commands/CommandExecutor.h"
#include "commands/CommandListExecutor.h"
#include "commands/MoveCardCommand.h"
#include "commands/MoveCardSolitCommand.h"
#include "commands/MoveHintCommand.h"
#include "commands/ScoringCommand.h"
#include "commands/SetCommunityCardCommand.h"
#include "commands/SetThronCradCommand.h"
#include "commands/ShakeCardCommand.h"
#include "commands/ShiftDeckCommand.h"
#include "commands/ShiftDeckSolitCommand.h"
#include "commands/TurnCardCommand.h"
#include "commands/TurnCardSolitCommand.h"
#include "commands/TurnDeckCommand.h"
#include "commands/TurnDeckSolitCommand.h"
#include "tests/commands/Recorders.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace solitaire::test {
namespace {

// Both recorders write into one log, so a call that reaches the wrong side shows up in the same
// comparison. The log stands first because the view and the manager keep a pointer to it. The
// manager gets no engine here, so its engine lines are only written down and nothing is carried
// out.
struct Sides {
  Log log;
  RecordingView view{log};
  RecordingManager manager{log};
};

using Factory = std::function<CommandPtr(Sides&)>;

// Each row is built, executed once and undone once. The logged lines are compared as a whole, so
// an extra call or a changed order fails as surely as a missing call.
TEST(GameCommands, EachCommandCallsItsSideOnExecuteAndUndo) {
  struct Case {
    const char* name;
    // A factory rather than a ready command, because the command has to be bound to the recorders
    // of its own pass through the loop.
    Factory make;
    Log onExecute;
    Log onUndo;
  };
  // The flag of TurnCardCommand is the face state before the turn: execute shows the card open
  // either way, and undo shows that earlier state, so a card that was already open logs "open"
  // twice. MoveHintCommand logs nothing on undo, as its execute already asks the view to bring the
  // card back. ScoringCommand undoes by the opposite amount: -2 becomes +2.
  const Case cases[] = {
      {"MoveCardCommand",
       [](Sides& s) { return std::make_shared<MoveCardCommand>(s.view, 12, -101, 7, true); },
       {"view.MoveCard 12->-101 anim"},
       {"view.MoveCard 12->7 anim"}},
      {"MoveCardCommand without animation",
       [](Sides& s) { return std::make_shared<MoveCardCommand>(s.view, 12, -101, -300, false); },
       {"view.MoveCard 12->-101"},
       {"view.MoveCard 12->-300"}},
      {"TurnCardCommand of a face-down card",
       [](Sides& s) { return std::make_shared<TurnCardCommand>(s.view, 7, false); },
       {"view.TurnCard 7 open"},
       {"view.TurnCard 7 closed"}},
      {"TurnCardCommand of a face-up card",
       [](Sides& s) { return std::make_shared<TurnCardCommand>(s.view, 7, true); },
       {"view.TurnCard 7 open"},
       {"view.TurnCard 7 open"}},
      {"ShiftDeckCommand",
       [](Sides& s) { return std::make_shared<ShiftDeckCommand>(s.view, true); },
       {"view.ShiftDeck fwd"},
       {"view.ShiftDeck back"}},
      {"TurnDeckCommand",
       [](Sides& s) { return std::make_shared<TurnDeckCommand>(s.view, true); },
       {"view.TurnDeck fwd"},
       {"view.TurnDeck back"}},
      {"MoveHintCommand",
       [](Sides& s) { return std::make_shared<MoveHintCommand>(s.view, 12, -103); },
       {"view.MoveCard 12->-103 anim back"},
       {}},
      {"MoveCardSolitCommand",
       [](Sides& s) { return std::make_shared<MoveCardSolitCommand>(s.manager, 12, -101, -100); },
       {"engine.Move 12->-101"},
       {"engine.Move 12->-100"}},
      {"TurnCardSolitCommand",
       [](Sides& s) { return std::make_shared<TurnCardSolitCommand>(s.manager, 7); },
       {"engine.TurnCard 7"},
       {"engine.TurnCard 7"}},
      {"ShiftDeckSolitCommand",
       [](Sides& s) { return std::make_shared<ShiftDeckSolitCommand>(s.manager); },
       {"engine.ShiftDeck"},
       {"engine.UndoShiftDeck"}},
      {"TurnDeckSolitCommand",
       [](Sides& s) { return std::make_shared<TurnDeckSolitCommand>(s.manager); },
       {"engine.ReverseDeck false"},
       {"engine.ReverseDeck true"}},
      {"SetThronCradCommand",
       [](Sides& s) { return std::make_shared<SetThronCradCommand>(s.manager, 12); },
       {"engine.SetThron 12 true"},
       {"engine.SetThron 12 false"}},
      {"SetCommunityCardCommand",
       [](Sides& s) { return std::make_shared<SetCommunityCardCommand>(s.manager, 12); },
       {"engine.SetCommunity 12 true"},
       {"engine.SetCommunity 12 false"}},
      {"ScoringCommand",
       [](Sides& s) { return std::make_shared<ScoringCommand>(s.manager, -2); },
       {"engine.Score -2"},
       {"engine.Score +2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sides s;
    CommandPtr command = c.make(s);
    // LinesOf returns only what was added while the action ran, so the undo check below does not
    // see the lines of execute. The order matters, since a MoveCardCommand that was not executed
    // refuses to be undone.
    EXPECT_EQ(LinesOf(s.log, [&] { command->execute(); }), c.onExecute);
    EXPECT_EQ(LinesOf(s.log, [&] { command->unexecute(); }), c.onUndo);
  }
}

TEST(GameCommands, MisuseFailsWithItsMessage) {
  struct Case {
    // Serves both as the expected text of the error and as the trace name of the row.
    const char* message;
    std::function<void(Sides&)> misuse;
  };
  // The first two rows use freshly made executors, which hold nothing to undo or to play. The
  // other rows drive a single command out of order.
  const Case cases[] = {
      {"no commands found", [](Sides&) { CommandExecutor().Unexecute(); }},
      {"no next command", [](Sides&) { CommandListExecutor().ExecuteNext(); }},
      {"Cant execute command already executed",
       [](Sides& s) {
         MoveCardCommand move(s.view, 12, -101, 7, true);
         move.execute();
         move.execute();
       }},
      {"Cant undo command not executed yet", [](Sides& s) { MoveCardCommand(s.view, 12, -101, 7, true).unexecute(); }},
      {"Cant undo command not executed yet",
       [](Sides& s) {
         // A completed undo puts the command back to not executed, so the second undo must fail
         // with the same message as a command that never ran.
         MoveCardCommand move(s.view, 12, -101, 7, true);
         move.execute();
         move.unexecute();
         move.unexecute();
       }},
      {"Shake can't be unexecuted!",
       [](Sides& s) {
         // Executing a shake is allowed; only the undo raises the error.
         ShakeCardCommand shake(s.view, 12);
         shake.execute();
         shake.unexecute();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Sides s;
    try {
      c.misuse(s);
      // Reached only when the misuse returned normally. An exception that is not a
      // std::logic_error passes the handler below and fails the test as well.
      ADD_FAILURE() << "no error raised";
    } catch (const std::logic_error& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(GameCommands, WhileRestoringViewMoveAndTurnShowNothingButUndoStillActs) {
  Sides s;
  // One gate is shared by both commands, so a single change of its flag ends the restoring state
  // for the move and the turn together.
  auto gate = std::make_shared<RestoreGate>();
  ASSERT_TRUE(gate->IsRestoring());
  auto move = std::make_shared<MoveCardCommand>(s.view, 12, -105, 7, true, gate);
  auto turn = std::make_shared<TurnCardCommand>(s.view, 7, false, gate);
  move->execute();
  turn->execute();
  // Both commands have run, yet the view was not called.
  EXPECT_TRUE(s.log.empty());
  EXPECT_THROW(move->execute(), std::logic_error) << "the restored move counts as executed";

  gate->loadSuccess = true;  // the resume has finished; the player undoes the restored step
  turn->unexecute();
  move->unexecute();
  // The undo runs in reverse order, turn before move. As the whole log is compared, this also
  // shows that the refused second execute wrote nothing.
  EXPECT_EQ(s.log, (Log{"view.TurnCard 7 closed", "view.MoveCard 12->7 anim"}));
  // Undone, the move may run again, and with the gate now past restoring the same command reaches
  // the view.
  move->execute();
  EXPECT_EQ(s.log.back(), "view.MoveCard 12->-105 anim");
}

}  // namespace
}  // namespace solitaire::test
