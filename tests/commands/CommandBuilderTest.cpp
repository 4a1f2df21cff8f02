// The command builder against the real engine and the recording view: the order of a player's move
// and its undo, the points of each kind of move, draws, and the replay and auto-complete lists.

#include "commands/CommandBuilder.h"
#include "commands/CommandExecutor.h"
#include "commands/CommandsPair.h"
#include "commands/ScoringCommand.h"
#include "tests/commands/EngineTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace solitaire::test {
namespace {

using ManagerUtils::CommandBuilder;
using State = ContractCommand::State;

// The scoring mode reaches the builder as a callback, here one that answers with the captured
// flag. With the default null gate the view commands run too; only the restoring test passes a
// real gate.
CommandBuilder MakeBuilder(Table& t, bool standard = true, std::shared_ptr<const RestoreGate> gate = nullptr) {
  return CommandBuilder(t.engine, t.manager, t.view, std::move(gate), [standard] { return standard; });
}

// The player's move as the game controller builds it: view parent and its face state taken first.
CommandPtr PlayerMove(Table& t, CommandBuilder& builder, const std::string& card, int dest) {
  int id = t.Id(card);
  // The parent comes from the layout as it is now, so a chain of moves must be built one at a
  // time, each after the one before has run. For AH in the fresh deal it is 2S, face down, which
  // is what makes the builder add a turn to the move.
  int parent = t.ParentInLayout(id);
  return builder.CreateMoveCardAndTryOpenParentCommand(id, dest, parent, t.IsOpenInLayout(parent), true);
}

// Compares whole lines, so "engine.ShiftDeck" does not also count "engine.UndoShiftDeck". The cast
// lets the result be compared with plain int expectations.
int Count(const Log& log, const std::string& line) {
  return static_cast<int>(std::count(log.begin(), log.end(), line));
}

TEST(CommandBuilder, MoveUncoveringAFaceDownCardRunsBothSidesThenPointsAndUndoesInReverse) {
  Table t("2H");
  CommandBuilder builder = MakeBuilder(t);
  CommandPtr move = PlayerMove(t, builder, "AH", -101);

  // The engine finishes both its steps before the view starts, and the points follow once both
  // sides agree. The credit flag is set last, after the score it stands for.
  EXPECT_EQ(LinesOf(t.log, [&] { move->execute(); }),
            (Log{"engine.Move AH->-101", "engine.TurnCard 2S", "view.MoveCard AH->-101 anim", "view.TurnCard 2S open",
                 "engine.Score +10", "engine.SetThron AH true"}));
  EXPECT_EQ(t.Pile(-106), "2S");
  EXPECT_EQ(t.Pile(-101), "AH");

  // The exact mirror of execute. The turn is undone before the move, so 2S is face down again by
  // the time AH returns to it. The engine's turn line reads the same in both directions; only the
  // view's line tells open from closed.
  EXPECT_EQ(LinesOf(t.log, [&] { move->unexecute(); }),
            (Log{"engine.SetThron AH false", "engine.Score -10", "view.TurnCard 2S closed", "view.MoveCard AH->2S anim",
                 "engine.TurnCard 2S", "engine.Move AH->2S"}));
  EXPECT_EQ(t.Pile(-106), "(2S) AH");
  EXPECT_EQ(t.Pile(-101), "");
  EXPECT_FALSE(t.engine.GetThronCardMove(t.Id("AH"))) << "the card can earn its score again";
  EXPECT_EQ(t.manager.score, 0);
}

// Each case plays one move on a fresh table and undoes it. A foundation move is worth 10 in
// standard and 5 in Vegas, a tableau move 5 and 0, and an earlier credit blocks only the points of
// its own kind.
TEST(CommandBuilder, PointsOfAMoveByDestinationScoringAndEarlierCredit) {
  struct Case {
    const char* name;
    bool standard;
    std::function<void(Table&)> setup;  // direct engine changes before the move is built
    const char* card;
    // A function rather than an id, because card ids are looked up in the table that each case
    // builds for itself.
    std::function<int(Table&)> dest;
    // The credits the card already has when the move is built; undo must bring back exactly these
    // values.
    bool creditedThron, creditedCommunity;
    int points;
  };
  auto holder = [](int id) { return [id](Table&) { return id; }; };
  auto card = [](const char* name) { return [name](Table& t) { return t.Id(name); }; };
  auto none = [](Table&) {};
  // A card as destination gives a positive id on a foundation and on the tableau alike, so the AH
  // and KH rows show that the points depend on where the target card lies. In the king row, KH
  // starts alone on -105, so the setup first parks it on AH to empty that holder.
  const Case cases[] = {
      {"standard, onto a foundation holder", true, none, "AH", holder(-101), false, false, 10},
      {"Vegas, onto a foundation holder", false, none, "AH", holder(-101), false, false, 5},
      {"standard, onto a card on a foundation", true,
       [](Table& t) {
         // A direct engine call goes round the recording manager, so AH arrives on the foundation
         // without adding to the score. The draw then turns up 2H, the only stock card, ready to
         // be played on it.
         t.engine.Move(t.Id("AH"), -101);
         t.engine.ShiftDeck();
       },
       "2H", card("AH"), false, false, 10},
      {"Vegas, onto a card on a foundation", false,
       [](Table& t) {
         t.engine.Move(t.Id("AH"), -101);
         t.engine.ShiftDeck();
       },
       "2H", card("AH"), false, false, 5},
      {"standard, onto a tableau card", true, none, "QC", card("KH"), false, false, 5},
      {"Vegas, onto a tableau card", false, none, "QC", card("KH"), false, false, 0},
      {"standard, a king onto an empty tableau holder", true, [](Table& t) { t.engine.Move(t.Id("KH"), t.Id("AH")); },
       "KH", holder(-105), false, false, 5},
      {"standard, foundation already credited", true, none, "AH", holder(-101), true, false, 0},
      {"standard, tableau already credited", true, none, "QC", card("KH"), false, true, 0},
      {"standard, tableau credit does not block the foundation one", true, none, "AH", holder(-101), false, true, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table t("2H");
    c.setup(t);
    int id = t.Id(c.card);
    // Set after the setup and before the move is built, so the builder meets the card with the
    // credits of this case.
    t.engine.SetThronCardMove(id, c.creditedThron);
    t.engine.SetCommunityCardMove(id, c.creditedCommunity);
    CommandBuilder builder = MakeBuilder(t, c.standard);
    CommandPtr move = PlayerMove(t, builder, c.card, c.dest(t));

    Log executed = LinesOf(t.log, [&] { move->execute(); });
    EXPECT_EQ(t.manager.score, c.points);
    // rfind with position 0 matches only at the start of the line, so this counts score lines of
    // any amount but not the "engine.SetThron" lines.
    int scoreCalls = static_cast<int>(std::count_if(
        executed.begin(), executed.end(), [](const std::string& line) { return line.rfind("engine.Score", 0) == 0; }));
    EXPECT_EQ(scoreCalls, c.points ? 1 : 0) << "a move that earns nothing carries no score unit";
    move->unexecute();
    EXPECT_EQ(t.manager.score, 0);
    // Compared with the starting value, not with false: undoing a move that earned nothing must
    // not wipe a credit from an earlier one.
    EXPECT_EQ(t.engine.GetThronCardMove(id), c.creditedThron);
    EXPECT_EQ(t.engine.GetCommunityCardMove(id), c.creditedCommunity);
  }
}

// The foundation credit stays with the card when it moves away to the tableau, so shuttling an ace
// back and forth cannot pile up points. The first move matters too: it turns 2S face up, which
// gives AD a tableau card to go to.
TEST(CommandBuilder, ACardBackOnAFoundationAfterLeavingItEarnsNothing) {
  Table t("2H");
  CommandBuilder builder = MakeBuilder(t);
  CommandExecutor executor;
  executor.Execute(PlayerMove(t, builder, "AH", -101), true);        // +10, uncovers 2S
  executor.Execute(PlayerMove(t, builder, "AD", -102), true);        // +10
  executor.Execute(PlayerMove(t, builder, "AD", t.Id("2S")), true);  // first tableau credit: +5
  ASSERT_EQ(t.manager.score, 25);
  // No score line and no credit line, since both credits are already set, and no turn, since 2S
  // under AD is face up.
  EXPECT_EQ(LinesOf(t.log, [&] { executor.Execute(PlayerMove(t, builder, "AD", -102), true); }),
            (Log{"engine.Move AD->-102", "view.MoveCard AD->-102 anim"}));
  EXPECT_EQ(t.manager.score, 25);
  EXPECT_EQ(t.Pile(-102), "AD");
}

TEST(CommandBuilder, ACardLeavingAFaceUpCardLeavesItFaceUpOnBothSides) {
  struct Case {
    const char* name;
    std::function<void(Table&, CommandBuilder&)> setup;
    const char* card;
    std::function<int(Table&)> dest;
    int watched;  // the holder whose engine pile must come back unchanged
    const char* pileAfterMove;
  };
  // In the first case two draws turn up 2H and then AC, while 3H stays undrawn in the same engine
  // pile, so the pile goes from "(3H) 2H AC" to "(3H) 2H". In the second, QC is first played onto
  // KH by a built move, then goes on to KD and leaves KH open.
  const Case cases[] = {
      {"the waste top over another waste card",
       [](Table& t, CommandBuilder&) {
         t.engine.ShiftDeck();
         t.engine.ShiftDeck();
       },
       "AC", [](Table&) { return -103; }, -100, "(3H) 2H"},
      {"a tableau card over a face-up card",
       [](Table& t, CommandBuilder& b) { PlayerMove(t, b, "QC", t.Id("KH"))->execute(); }, "QC",
       [](Table& t) { return t.Id("KD"); }, -105, "KH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table t("2H AC 3H");
    CommandBuilder builder = MakeBuilder(t);
    c.setup(t, builder);
    std::string before = t.Pile(c.watched);
    CommandPtr move = PlayerMove(t, builder, c.card, c.dest(t));

    Log lines = LinesOf(t.log, [&] { move->execute(); });
    // The search covers engine and view lines alike, because a turn on either side alone would put
    // the two out of step.
    for (const std::string& line : lines) EXPECT_EQ(line.find("TurnCard"), std::string::npos) << line;
    EXPECT_EQ(t.Pile(c.watched), c.pileAfterMove);
    move->unexecute();
    EXPECT_EQ(t.Pile(c.watched), before);
  }
}

TEST(CommandBuilder, WhileRestoringOnlyTheEngineSideAndThePointsRun) {
  Table t("2H");
  // With this gate the two view lines of the uncovering move drop out, while the engine lines and
  // the points keep their order.
  auto gate = std::make_shared<RestoreGate>();
  CommandBuilder builder = MakeBuilder(t, true, gate);
  EXPECT_EQ(LinesOf(t.log, [&] { PlayerMove(t, builder, "AH", -101)->execute(); }),
            (Log{"engine.Move AH->-101", "engine.TurnCard 2S", "engine.Score +10", "engine.SetThron AH true"}));
}

TEST(CommandBuilder, UndoOfTheOnlyDeckCardSendsItBackToTheDeckHolderAndTheWaste) {
  Table t("AC");
  CommandBuilder builder = MakeBuilder(t);
  builder.CreateShiftDeckCommand()->execute();
  // With nothing beneath it, the drawn card lies directly on layout holder -300. That is the
  // parent PlayerMove passes on, although the engine's own pile for the card is -100, so undo has
  // to name a different holder on each side.
  ASSERT_EQ(t.ParentInLayout(t.Id("AC")), -300);
  CommandPtr move = PlayerMove(t, builder, "AC", -103);
  move->execute();
  EXPECT_EQ(LinesOf(t.log, [&] { move->unexecute(); }), (Log{"engine.SetThron AC false", "engine.Score -10",
                                                             "view.MoveCard AC->-300 anim", "engine.Move AC->-100"}));
}

// The engine takes a card moved back onto the Deck holder -100 as the new top of the waste.
TEST(CommandBuilder, UndoOfTheOnlyDeckCardPutsItBackOnTheEnginesWaste) {
  Table t("AC");
  CommandBuilder builder = MakeBuilder(t);
  builder.CreateShiftDeckCommand()->execute();
  CommandPtr move = PlayerMove(t, builder, "AC", -103);
  move->execute();
  move->unexecute();
  EXPECT_EQ(t.Pile(-103), "");
  EXPECT_EQ(t.Pile(-100), "AC");
  // The layout must agree with the pile: AC is back under -300 there, while the engine move named
  // -100.
  EXPECT_EQ(t.engine.GetLogic().Layout().Top(-300), t.Id("AC"));
}

// Only 2 and 3 are taken as multiple draws. A count of 0 or 4 falls back to a single draw, so with
// 4 asked for, 3 of the 4 stock cards remain.
TEST(CommandBuilder, DrawCommandsDrawTwoOrThreeAsOneAndAnyOtherCountAsOne) {
  struct Case {
    int times;
    int draws;
  };
  for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 1}}) {
    SCOPED_TRACE(c.times);
    Table t("2H AC 3H 4H");
    CommandBuilder builder = MakeBuilder(t);
    std::string dealt = t.Pile(-100);
    CommandPtr draw = builder.CreateShiftDeckCommand(c.times);
    Log executed = LinesOf(t.log, [&] { draw->execute(); });
    EXPECT_EQ(Count(executed, "engine.ShiftDeck"), c.draws);
    EXPECT_EQ(Count(executed, "view.ShiftDeck fwd"), c.draws);
    EXPECT_EQ(t.engine.DeckRestCardsCount(), 4 - c.draws);
    Log undone = LinesOf(t.log, [&] { draw->unexecute(); });
    EXPECT_EQ(Count(undone, "engine.UndoShiftDeck"), c.draws);
    // Each draw runs engine first and view second, so its undo has to open with the view.
    EXPECT_EQ(undone.front(), "view.ShiftDeck back");
    EXPECT_EQ(t.Pile(-100), dealt);
  }
}

TEST(CommandBuilder, ReplayListHasOneEntryPerStepAndSplitsDrawsOnlyInDrawOne) {
  const Log draw{"engine.ShiftDeck", "view.ShiftDeck fwd"};
  const Log drawTwo{"engine.ShiftDeck", "view.ShiftDeck fwd", "engine.ShiftDeck", "view.ShiftDeck fwd"};
  const Log drawThree{"engine.ShiftDeck",   "view.ShiftDeck fwd", "engine.ShiftDeck",
                      "view.ShiftDeck fwd", "engine.ShiftDeck",   "view.ShiftDeck fwd"};
  struct Case {
    const char* name;
    ContractCommand step;
    bool isOneCard;
    std::vector<Log> entries;  // what each entry runs
  };
  // Ids follow the order of the deal text, so this stock must stay the same as that of the tables
  // built below; otherwise the steps would name other cards.
  const DealText names(std::string(TABLEAU) + " ; 2H AC 3H 4H");
  auto id = [&](const char* name) { return names.Id(name); };
  // A step that yields no command, such as Nothing or an action value outside the known ones, adds
  // no entry instead of a null one.
  const Case cases[] = {
      {"move, without points",
       {State::Move, id("QC"), id("KH")},
       true,
       {{"engine.Move QC->KH", "view.MoveCard QC->KH anim"}}},
      {"turn", {State::TurnCard, id("4S")}, true, {{"engine.TurnCard 4S", "view.TurnCard 4S open"}}},
      {"one draw", ContractCommand(State::ShiftDeckOnece), false, {draw}},
      {"two draws, draw one", ContractCommand(State::ShiftDeckTwice), true, {draw, draw}},
      {"two draws, draw three", ContractCommand(State::ShiftDeckTwice), false, {drawTwo}},
      {"three draws, draw one", ContractCommand(State::ShiftDeckThird), true, {draw, draw, draw}},
      {"three draws, draw three", ContractCommand(State::ShiftDeckThird), false, {drawThree}},
      {"recycle", ContractCommand(State::ReverseDeck), true, {{"engine.ReverseDeck false", "view.TurnDeck fwd"}}},
      {"nothing", ContractCommand(State::Nothing), true, {}},
      {"unknown action", ContractCommand(static_cast<State>(9), id("QC"), id("KH")), false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table t("2H AC 3H 4H");
    CommandBuilder builder = MakeBuilder(t);
    CommandList list = builder.ConvertContractCommandToICommand({c.step}, c.isOneCard);
    // Must be an ASSERT: the loop below indexes the expected entries by the size of the list.
    ASSERT_EQ(list.size(), c.entries.size());
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(LinesOf(t.log, [&] { list[i]->execute(); }), c.entries[i]);
  }
}

// Each entry is a pair with the step itself first and its points second; steps other than moves
// have a null second command. The five steps give four entries because Nothing is dropped.
TEST(CommandBuilder, AutoCompleteListPairsEachMoveWithItsPointsAndKeepsOtherStepsWhole) {
  for (bool standard : {true, false}) {
    SCOPED_TRACE(standard ? "standard" : "Vegas");
    Table t("2H AC 3H 4H");
    CommandBuilder builder = MakeBuilder(t);
    std::vector<ContractCommand> steps = {{State::Move, t.Id("AH"), -101},
                                          ContractCommand(State::ShiftDeckThird),
                                          {State::TurnCard, t.Id("2S")},
                                          ContractCommand(State::Nothing),
                                          ContractCommand(State::ReverseDeck)};
    // The builder above was made with standard scoring in both rounds, yet the Vegas round expects
    // 5, so it is this argument that decides the points.
    CommandList list = builder.ConvertAutoCompleteContractCommandToICommand(steps, standard);
    ASSERT_EQ(list.size(), 4u);
    for (const CommandPtr& entry : list) ASSERT_NE(std::dynamic_pointer_cast<CommandsPair>(entry), nullptr);
    auto points =
        std::dynamic_pointer_cast<ScoringCommand>(std::dynamic_pointer_cast<CommandsPair>(list[0])->Command2());
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->GetScore(), standard ? 10 : 5);
    for (std::size_t i = 1; i < list.size(); ++i)
      EXPECT_EQ(std::dynamic_pointer_cast<CommandsPair>(list[i])->Command2(), nullptr);

    // Unlike a player's move, this one neither turns 2S, which has its own step in the list, nor
    // sets the credit flag.
    EXPECT_EQ(LinesOf(t.log, [&] { list[0]->execute(); }), (Log{"engine.Move AH->-101", "view.MoveCard AH->-101 anim",
                                                                standard ? "engine.Score +10" : "engine.Score +5"}));
    EXPECT_EQ(Count(LinesOf(t.log, [&] { list[1]->execute(); }), "engine.ShiftDeck"), 3) << "whatever the draw mode";
  }
}

}  // namespace
}  // namespace solitaire::test
