#pragma once
// The one object through which the rest of the game uses the rules engine: the table state of the deal
// (Data), the rules over it (Logic), the deal's solution steps and, for a deal it built itself, the
// Solver that built it. One lives from the start of a deal to the next deal.

#include "engine/ConstantContainer.h"
#include "engine/ContractCommand.h"
#include "engine/Data.h"
#include "engine/DebugCard.h"
#include "engine/ITableLayout.h"
#include "engine/Logic.h"
#include "engine/Solver.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace solitaire {

class Solitaire {
 public:
  // Attempts after which Solitaire(true, …) gives up with std::runtime_error (a guard: at the solver's
  // success rates the chance of reaching it is nil).
  static constexpr int MAX_DEAL_ATTEMPTS = 10000;

  // Nothing set.
  Solitaire();
  // Deals the given cards (Data(deck)) and keeps the given solution as the deal's solution. The
  // rules' random choices (the place of a tapped card among equal ones, the order of hints) are
  // clock-seeded.
  Solitaire(CardList deck, std::vector<ContractCommand> solutionCommands);
  // The same with the rules' random choices drawn from `choiceSeed`: one seed, one series of choices.
  Solitaire(CardList deck, std::vector<ContractCommand> solutionCommands, std::uint64_t choiceSeed);
  // isSolvedDeck: random deals until the solver solves one (at most MAX_DEAL_ATTEMPTS, then
  // std::runtime_error); the table is the solver's deal and the solution its steps. Otherwise one
  // random deal without a solution. Clock-seeded.
  Solitaire(bool isSolvedDeck, bool isOneCardSet);
  // The same, every deal and choice drawn from `seed`.
  Solitaire(bool isSolvedDeck, bool isOneCardSet, std::uint64_t seed);
  Solitaire(const Solitaire&) = delete;  // one facade per deal; share it by pointer
  Solitaire& operator=(const Solitaire&) = delete;
  Solitaire(Solitaire&&) = default;
  Solitaire& operator=(Solitaire&&) = default;

  // Lets the rule questions read the table view's layout (nullptr: the table state's own).
  void SetLayout(const ITableLayout* layout) { logic.SetLayout(layout); }
  const std::shared_ptr<Data>& GetTable() const { return data; }
  Logic& GetLogic() { return logic; }

  // --- forwarded to the table state ----------------------------------------------------------------
  ConstantContainer GetStackHolderId() const { return data->GetStackHolderId(); }
  std::vector<int> GetStartingCardsId() const { return data->GetStartingCardsId(); }
  CardList GetStartingCards() const { return data->GetStartingCards(); }
  Conteiner GetDeck() const { return data->GetDeck(); }
  std::span<Conteiner, 4> GetThron() { return data->GetThron(); }
  std::array<Conteiner, 7> GetCommunity() const { return data->GetCommunity(); }
  void Move(int idFrom, int idTo) { data->Move(idFrom, idTo); }
  void TurnCard(int id) { data->TurnCard(id); }
  void Restart() { data->Restart(); }  // back to the deal; the solution is kept

  // --- forwarded to the rules ----------------------------------------------------------------------
  bool CanAttach(int idFrom, int idTo) const { return logic.CanAttach(idFrom, idTo); }
  int ShouldOpenDownCard(int id) const { return logic.ShouldOpenDownCard(id); }
  bool HasBetterPlace(int id) { return logic.HasBetterPlace(id); }
  int GetBetterPlace(int id) { return logic.GetBetterPlace(id); }
  std::vector<ContractCommand> GetHints() const { return logic.GetHints(); }
  bool HasHintInDeck(bool isOneCardSet) { return logic.HasHintInDeck(isOneCardSet); }
  int GetLastClosedCardInDeck() const { return logic.GetLastClosedCardInDeck(); }
  bool IsComplete() const { return logic.IsComplete(); }
  bool IsCommunityHasAllOpenCard() const { return logic.IsCommunityHasAllOpenCard(); }
  bool IsDeckEmpty() const { return logic.IsDeckEmpty(); }
  bool IsDeckOpenedAllCards() const { return logic.IsDeckOpenedAllCards(); }
  int DeckRestCardsCount() const { return logic.DeckRestCardsCount(); }
  int DeckTotalCardsCount() const { return logic.DeckTotalCardsCount(); }
  int ShiftDeck() { return logic.GetNextDeckCard(); }  // the id drawn, or -1 for an empty Deck pile
  void UndoShiftDeck() { logic.UndoShiftDeck(); }
  void ReverseDeck(bool isOpenCard) { logic.ReverseDeck(isOpenCard); }

  // --- own operations ------------------------------------------------------------------------------
  // The deal's solution (the list given or built at construction; Restart does not touch it).
  const std::vector<ContractCommand>& GetSolution() const { return solutionCommands; }
  // Solves the present table in auto-complete mode (only moves onto foundation cards) on a copy: its
  // steps when it succeeds, else an empty list. The game's table is not changed.
  std::vector<ContractCommand> GetCurrentSolution(bool isOneCardSet);
  // What the card lies on in the table state: a card id, or its pile's holder id for a bottom card;
  // -1 for an id that is not a card on the table.
  int GetParentID(int id) const { return data->IdAnalizator(id).parentId; }
  bool IsIdInThronOrThronBase(int id) const;          // a card on a foundation or a foundation holder
  bool IsIdInCommunityOrCommunityBase(int id) const;  // a card in a tableau pile or a tableau holder
  // The card's score flags; getters answer false and setters change nothing for an id that is not a
  // card on the table.
  bool GetThronCardMove(int id) const;
  void SetThronCardMove(int id, bool isMoved);
  bool GetCommunityCardMove(int id) const;
  void SetCommunityCardMove(int id, bool isMoved);

  // --- debugging listing ---------------------------------------------------------------------------
  // One record per card, containers 0 … 11, each pile bottom to top.
  std::vector<DebugCard> GetAllCards() const;
  static int DebugRank(int rank) { return rank; }
  static int DebugSuit(int suit) { return suit; }
  // Container index to zone: 0 → 0, 1 … 4 → 1, 5 … 11 → 2; std::out_of_range "Out of raange zone".
  static int DebugZone(int zone);
  // Foundation or tableau index, or the face state (1/0) of a Deck card; std::out_of_range
  // "Out of range zone index" outside 0 … 11.
  static int DebugZoneIndex(int zone, const Card& card);
  // Position of a Deck card within the run of equal face state that contains it.
  int DebugDeckIndexInStack(int elementIndex) const;

 private:
  void BuildSolvedDeck(bool isOneCardSet, Utils& random);

  std::shared_ptr<Data> data;                     // the table state of the deal
  Logic logic;                                    // the rules over it
  std::optional<Solver> solver;                   // set only by the random solvable-deal constructor
  std::vector<ContractCommand> solutionCommands;  // the deal's solution; empty when it has none
};

}  // namespace solitaire
