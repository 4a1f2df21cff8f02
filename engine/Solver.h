#pragma once
// Plays a deal on a private copy of the table by random choice among the moves that make progress,
// recording every step. When it is stuck with cards left in the stock it swaps stock cards with
// face-down tableau cards (the split trick) in its copy and in the deal alike, so that the deal it
// hands back (GetData) is one its recorded solution (GetSolution) solves.
//
// A solver is built for one attempt and used once.

#include "engine/ContractCommand.h"
#include "engine/Data.h"
#include "engine/Logic.h"
#include "engine/Utils.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace solitaire {

class Solver {
 public:
  static constexpr int THREE_CARD_DEAL = 3;      // cards per draw-three turn
  static constexpr int CARDS_TRICK_ATTEMPS = 2;  // split tricks in a row without a move that end the attempt
  static constexpr int MAX_STEPS = 20000;        // recorded steps after which an attempt is given up (a guard)

  // Copies `data` twice (working table and deal); the given table is not changed. Clock-seeded.
  Solver(const Data& data, bool isOneCardSet, bool isAutocomplete);
  // The same with a seeded random source: the same table and seed give the same attempt.
  Solver(const Data& data, bool isOneCardSet, bool isAutocomplete, std::uint64_t seed);
  Solver(const Solver&) = delete;  // a copy would share the working table
  Solver& operator=(const Solver&) = delete;
  Solver(Solver&&) = default;
  Solver& operator=(Solver&&) = default;

  // Plays until the table is cleared (true) or the attempt is given up (false). Either way the
  // solution holds every step played.
  bool SolveAndBuild();
  const std::vector<ContractCommand>& GetSolution() const { return commandStream; }
  // A copy of the deal as the recorded solution expects it (the split trick's swaps included).
  Data GetData() const { return dataOriginal->Copy(); }
  // The working table as the attempt left it.
  const Data& WorkingData() const { return *data; }
  // Number of split tricks made so far.
  int SplitTrickCount() const { return splitTricks; }

  // --- steps of an attempt (public for tests) ------------------------------------------------------
  // Every progress move: from the waste top and from every face-up tableau card to each target of
  // FindSolverPlace on the working table; in auto-complete mode only moves onto foundation cards.
  std::vector<ContractCommand> GetSolverMoves();
  // Keeps, in order, the steps whose target is a card lying on a foundation.
  std::vector<ContractCommand> AutocompleteFilter(const std::vector<ContractCommand>& hints) const;
  // Plays one random progress move, turning first (and recording) the face-down tableau card it
  // uncovers; false when there is none.
  bool DeckAndCommunityMove();
  // One stock turn (recycling a finished pass first), recorded, then DeckAndCommunityMove. The draws
  // stay done and recorded whether or not a move follows.
  bool DeckMove();
  // Swaps the first Deck cards with random face-down tableau cards in both tables; false for an
  // empty Deck pile.
  bool SplitTrick();
  // The Deck pile and all seven tableau piles of the working table are empty.
  bool IsAllGameOkSolved() const { return IsDeckOver() && IsCommunityOver(); }
  bool IsDeckOver() const;
  bool IsCommunityOver() const;
  // Ids of every face-down tableau card of the working table, piles 0 … 6, each bottom to top.
  std::vector<int> FindAllCloseCardsInCommunity() const;

 private:
  void Record(const ContractCommand& step) { commandStream.push_back(step); }

  std::shared_ptr<Data> data;                  // the working table
  bool isOneCardSet;                           // draw one (true) or draw three (false)
  bool isAutocomplete;                         // only moves onto foundation cards are played
  std::shared_ptr<Data> dataOriginal;          // the deal, kept in step with the split trick's swaps
  Logic logic;                                 // the rules over the working table
  Utils utils;                                 // the solver's random source
  std::vector<ContractCommand> commandStream;  // the solution recorded so far
  std::vector<int> scratch;                    // reused place list
  int splitTricks = 0;                         // split tricks made
};

}  // namespace solitaire
