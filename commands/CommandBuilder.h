#pragma once
// Builds the undoable commands of the current deal: one command tree per player action, binding the
// engine side (through IManagerBaseCommands) and the view side (through IViewBaseCommands) with the
// move's points, and turns solution steps into commands for the replay. The game controller makes a
// new builder each time it sets up a deal.
//
// Seams to the game: `gate` is the continue mode's readiness flag, handed to every view-side move and
// turn command (null: always ready); `isStandardScoring` answers whether the scoring mode is standard
// (the settings' isStandardSet), asked each time a move is scored (empty: standard).

#include "commands/ICommand.h"
#include "commands/IManagerBaseCommands.h"
#include "commands/IViewBaseCommands.h"
#include "commands/RestoreGate.h"
#include "engine/ContractCommand.h"
#include "engine/Solitaire.h"

#include <functional>
#include <memory>
#include <vector>

namespace solitaire::ManagerUtils {

class CommandBuilder {
 public:
  static constexpr int LOW_PAYMENT = 5;  // a tableau credit; a foundation credit in the Vegas scorings
  static constexpr int HI_PAYMENT = 10;  // a foundation credit in standard scoring
  using ScoringMode = std::function<bool()>;

  // `solitaire`, `manager` and `viewer` must outlive the builder and every command it builds.
  CommandBuilder(Solitaire& solitaire, IManagerBaseCommands& manager, IViewBaseCommands& viewer,
                 std::shared_ptr<const RestoreGate> gate = nullptr, ScoringMode isStandardScoring = nullptr);

  // A player's move of id_who onto id_where. id_view_parent is what the card lies on in the view and
  // isOpen whether that object is face up, both taken before the move. Runs engine move, engine turn,
  // view move, view turn, points, score flag; undo runs the exact reverse. The card beneath is turned
  // only when it is face down; the points and flag come only on the card's first credit there.
  CommandPtr CreateMoveCardAndTryOpenParentCommand(int id_who, int id_where, int id_view_parent, bool isOpen,
                                                   bool anim);
  // Engine move (undo back to the engine parent of id_who) and view move (undo back to id_view_parent).
  CommandPtr CreateUnitarMoveCommand(int id_who, int id_where, int id_view_parent, bool anim);
  // Engine flip and view turn face up of id_who (undo shows it face up: the replay only opens cards).
  CommandPtr CreateUnitarTurnCardCommand(int id_who);
  // One draw, engine and view.
  CommandPtr CreateShiftDeckCommand();
  // 2 or 3 draws as one command (undone together); any other count gives a single draw.
  CommandPtr CreateShiftDeckCommand(int times);
  // A stock recycle, engine and view.
  CommandPtr CreateTurnDeckCommand();

  // One entry per solution step, in order, without points: a draw-two or draw-three step gives that
  // many separate draws in draw one (`isOneCard`) and one combined draw in draw three; Nothing and
  // unknown actions give no entry. Every view parent is looked up now, before any entry runs.
  CommandList ConvertContractCommandToICommand(const std::vector<ContractCommand>& contractComands, bool isOneCard);
  // The auto-complete form: each Move step is a pair of the move and its points (10 when
  // `isStandardGame`, else 5); every other known step is one entry (a pair without a second command),
  // whatever the draw mode.
  CommandList ConvertAutoCompleteContractCommandToICommand(const std::vector<ContractCommand>& contractComands,
                                                           bool isStandardGame);

  // The facade's answers (engine table state).
  bool IsIdInThronOrThronBase(int id) const { return solitaire->IsIdInThronOrThronBase(id); }
  bool GetThronCardMove(int id) const { return solitaire->GetThronCardMove(id); }
  bool IsIdInCommunityOrCommunityBase(int id) const { return solitaire->IsIdInCommunityOrCommunityBase(id); }
  bool GetCommunityCardMove(int id) const { return solitaire->GetCommunityCardMove(id); }
  // The scoring mode now (true when no mode seam was given).
  bool IsStandardScoring() const { return !isStandardScoring_ || isStandardScoring_(); }

 private:
  // The points and flag of a move onto id_where, or null when it earns nothing.
  CommandPtr CreateScoreUnit(int id_who, int id_where) const;
  // What the object lies on in the live layout (the view's when attached); -1 when unknown.
  int ViewParentOf(int id) const;
  // The command of one non-scored step with its draws combined; null for Nothing and unknown actions.
  CommandPtr CreateStepCommand(const ContractCommand& step);

  Solitaire* solitaire;                      // the engine facade of the current deal
  IManagerBaseCommands* manager;             // engine side (the game controller)
  IViewBaseCommands* viewer;                 // view side (the table view)
  std::shared_ptr<const RestoreGate> gate_;  // readiness flag for the view-side commands; may be null
  ScoringMode isStandardScoring_;            // standard scoring now?; empty = standard
};

}  // namespace solitaire::ManagerUtils
