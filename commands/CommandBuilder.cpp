/*
 * Assembles small engine and view commands into trees of pairs, so that one action runs and is
 * undone as a unit. A player's move is built by CreateMoveCardAndTryOpenParentCommand, which adds
 * the points unit when one is due. Solution steps go through CreateStepCommand, which adds no
 * points, and the two Convert methods gather its results into lists. Parents and credit flags are
 * read while building, so a player's command has to be built before the card moves.
 */
#include "commands/CommandBuilder.h"

#include "commands/CommandsPair.h"
#include "commands/MoveCardCommand.h"
#include "commands/MoveCardSolitCommand.h"
#include "commands/ScoringCommand.h"
#include "commands/SetCommunityCardCommand.h"
#include "commands/SetThronCradCommand.h"
#include "commands/ShiftDeckCommand.h"
#include "commands/ShiftDeckSolitCommand.h"
#include "commands/TurnCardCommand.h"
#include "commands/TurnCardSolitCommand.h"
#include "commands/TurnDeckCommand.h"
#include "commands/TurnDeckSolitCommand.h"
#include "engine/Data.h"
#include "engine/LayoutObject.h"

#include <utility>

namespace solitaire::ManagerUtils {

namespace {
// The second command may be null, which lets a step without points have the same outer form as a
// scored one.
CommandPtr Pair(CommandPtr first, CommandPtr second = nullptr) {
  return std::make_shared<CommandsPair>(std::move(first), std::move(second));
}
}  // namespace

CommandBuilder::CommandBuilder(Solitaire& engine, IManagerBaseCommands& managerContext, IViewBaseCommands& view,
                               std::shared_ptr<const RestoreGate> restoreGate, ScoringMode standardScoring)
    : solitaire(&engine),
      manager(&managerContext),
      viewer(&view),
      gate_(std::move(restoreGate)),
      isStandardScoring_(std::move(standardScoring)) {}

CommandPtr CommandBuilder::CreateMoveCardAndTryOpenParentCommand(int id_who, int id_where, int id_view_parent,
                                                                 bool isOpen, bool anim) {
  // Taken before the move because undo needs the old parent, which the engine no longer reports
  // once the card has moved.
  int engineParent = solitaire->GetParentID(id_who);
  CommandPtr engineMove = std::make_shared<MoveCardSolitCommand>(*manager, id_who, id_where, engineParent);
  CommandPtr viewMove = std::make_shared<MoveCardCommand>(*viewer, id_who, id_where, id_view_parent, anim, gate_);
  int beneath = solitaire->ShouldOpenDownCard(id_who);

  CommandPtr moveUnit;
  // A card left face up (a waste card under the waste top, a face-up tableau card) is not turned:
  // flipping its engine face flag would put the engine's table out of step with the screen (a waste
  // card would count as a stock card).
  if (beneath == Data::NULL_CARD || isOpen) {
    moveUnit = Pair(engineMove, viewMove);
  } else {
    // Both engine commands come before both view commands. isOpen is false on this branch, so undo
    // shows the card face down again, unlike the true passed in CreateUnitarTurnCardCommand.
    moveUnit = Pair(Pair(engineMove, std::make_shared<TurnCardSolitCommand>(*manager, beneath)),
                    Pair(viewMove, std::make_shared<TurnCardCommand>(*viewer, id_view_parent, isOpen, gate_)));
  }
  CommandPtr scoreUnit = CreateScoreUnit(id_who, id_where);
  return scoreUnit ? Pair(moveUnit, scoreUnit) : moveUnit;
}

// In standard scoring a card's first credit is 10 on a foundation and 5 on the tableau; in the
// other modes it is 5 and nothing. The flag command is paired with the points so that both run and
// are undone together.
CommandPtr CommandBuilder::CreateScoreUnit(int id_who, int id_where) const {
  bool standard = IsStandardScoring();
  if (IsIdInThronOrThronBase(id_where) && !GetThronCardMove(id_who)) {
    int points = standard ? HI_PAYMENT : LOW_PAYMENT;
    return Pair(std::make_shared<ScoringCommand>(*manager, points),
                std::make_shared<SetThronCradCommand>(*manager, id_who));
  }
  if (IsIdInCommunityOrCommunityBase(id_where) && !GetCommunityCardMove(id_who) && standard) {
    return Pair(std::make_shared<ScoringCommand>(*manager, LOW_PAYMENT),
                std::make_shared<SetCommunityCardCommand>(*manager, id_who));
  }
  return nullptr;
}

CommandPtr CommandBuilder::CreateUnitarMoveCommand(int id_who, int id_where, int id_view_parent, bool anim) {
  // The engine parent is fixed at building time too, so in a list built ahead it is the one from
  // before the first step runs.
  return Pair(std::make_shared<MoveCardSolitCommand>(*manager, id_who, id_where, solitaire->GetParentID(id_who)),
              std::make_shared<MoveCardCommand>(*viewer, id_who, id_where, id_view_parent, anim, gate_));
}

CommandPtr CommandBuilder::CreateUnitarTurnCardCommand(int id_who) {
  return Pair(std::make_shared<TurnCardSolitCommand>(*manager, id_who),
              std::make_shared<TurnCardCommand>(*viewer, id_who, true, gate_));
}

CommandPtr CommandBuilder::CreateShiftDeckCommand() {
  return Pair(std::make_shared<ShiftDeckSolitCommand>(*manager), std::make_shared<ShiftDeckCommand>(*viewer, true));
}

CommandPtr CommandBuilder::CreateShiftDeckCommand(int times) {
  if (times == 2) return Pair(CreateShiftDeckCommand(), CreateShiftDeckCommand());
  // A pair holds two commands, so three draws become one draw paired with a pair of two.
  if (times == 3) return Pair(CreateShiftDeckCommand(), Pair(CreateShiftDeckCommand(), CreateShiftDeckCommand()));
  return CreateShiftDeckCommand();
}

CommandPtr CommandBuilder::CreateTurnDeckCommand() {
  return Pair(std::make_shared<TurnDeckSolitCommand>(*manager), std::make_shared<TurnDeckCommand>(*viewer, true));
}

int CommandBuilder::ViewParentOf(int id) const {
  LayoutObject object;
  if (!solitaire->GetLogic().Layout().Find(id, object)) return Data::NULL_CARD;
  return object.parentId;
}

CommandPtr CommandBuilder::CreateStepCommand(const ContractCommand& step) {
  using State = ContractCommand::State;
  switch (step.action) {
    case State::Move: return CreateUnitarMoveCommand(step.idFrom, step.idTo, ViewParentOf(step.idFrom), true);
    case State::TurnCard: return CreateUnitarTurnCardCommand(step.idFrom);
    case State::ShiftDeckOnece: return CreateShiftDeckCommand();
    case State::ShiftDeckTwice: return CreateShiftDeckCommand(2);
    case State::ShiftDeckThird: return CreateShiftDeckCommand(3);
    case State::ReverseDeck: return CreateTurnDeckCommand();
    default: return nullptr;
  }
}

CommandList CommandBuilder::ConvertContractCommandToICommand(const std::vector<ContractCommand>& contractComands,
                                                             bool isOneCard) {
  CommandList list;
  for (const ContractCommand& step : contractComands) {
    // In draw one a ShiftDeckThird step becomes three entries, which a list player runs one at a
    // time. In draw three it stays one entry that makes all its draws in a single step.
    bool splitDraw = isOneCard && (step.action == ContractCommand::State::ShiftDeckTwice ||
                                   step.action == ContractCommand::State::ShiftDeckThird);
    if (splitDraw) {
      for (int i = 0; i < step.DrawCount(); ++i) list.push_back(CreateShiftDeckCommand());
    } else if (CommandPtr entry = CreateStepCommand(step)) {
      list.push_back(std::move(entry));
    }
  }
  return list;
}

CommandList CommandBuilder::ConvertAutoCompleteContractCommandToICommand(
    const std::vector<ContractCommand>& contractComands, bool isStandardGame) {
  // The amount is settled once for the whole list and does not look at the target or the credit
  // flags, unlike CreateScoreUnit. Three Move steps and one ReverseDeck give four entries, worth
  // 30 points in a standard game and 15 otherwise.
  int points = isStandardGame ? HI_PAYMENT : LOW_PAYMENT;
  CommandList list;
  for (const ContractCommand& step : contractComands) {
    CommandPtr entry = CreateStepCommand(step);
    // A null entry must not reach the list, because CommandListExecutor::Add throws on it.
    if (!entry) continue;
    CommandPtr second;
    if (step.action == ContractCommand::State::Move) second = std::make_shared<ScoringCommand>(*manager, points);
    list.push_back(Pair(std::move(entry), std::move(second)));
  }
  return list;
}

}  // namespace solitaire::ManagerUtils
