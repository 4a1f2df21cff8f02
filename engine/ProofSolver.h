#pragma once
// A complete search of one Klondike position with every card known (face-down cards included). It
// answers Winnable with the steps that win, NotWinnable once every position reachable from the given
// one has been seen without a win, or Undecided when its node budget, its time budget, its memory or
// the caller's cancel flag stopped it first.
//
// How it searches:
// - depth-first over positions, each position entered once: a fixed-size transposition table of
//   64-bit slots (allocated once per solver, never per node) keeps a compact 120-bit key of every
//   position seen; a position whose key cannot be stored stops the proof (Undecided), so NotWinnable
//   always means the whole space was seen;
// - the key is canonical: the seven tableau piles are hashed as a multiset, so two positions that
//   differ only by the order of their piles (empty piles included) are one position; the drawn count
//   is left out where it cannot change what comes up (draw one without a recycle limit), and draw
//   three without a limit keys every count that reaches a fresh pass's cards as one;
// - the stock and waste are one cyclic list of cards with a count of cards drawn in this pass: a
//   search step plays a card that k draws (and at most one recycle) bring to the top of the waste,
//   never a bare draw; draw three reaches every third card, the last card of a pass and, after a
//   recycle, every third card from the start again;
// - safe moves are played at once, without branching: an ace or a two to its foundation, and a card
//   whose two lower cards of the other colour are home (from rank 4 also the lower-by-two card of
//   the other suit of its colour, so that no card taken back from a foundation could want it);
// - moves that only mirror another (a king from the bottom of a pile to an empty pile, a card to the
//   second of two empty piles) are not tried, and a preparing move (a run moved off a face-up card,
//   a pile emptied, a card taken back from a foundation, a talon card put down while every talon card
//   is in reach) must be followed by a move that uses it or by another preparing move;
// - first a bold phase with a node limit looks for a win only, dropping moves that are merely
//   unlikely to matter; it runs in short rounds, each from the start with its own fixed shake of the
//   move order (a round that lost itself in one corner of the space is given up, the next starts
//   elsewhere); then the complete search runs, which alone can prove a loss;
// - a position with a card that can never leave its place is lost at once: checked at the start
//   and, in the complete search, whenever a card comes to light;
// - the search state lives in preallocated frame and move stacks; it runs on the calling thread,
//   checks the cancel flag every 256 positions, and the same position and options always give the
//   same answer and steps (with a time budget, the same answer when it is decided in time).
//
// The winning steps are the engine's: Move, TurnCard (recorded just before the move that uncovers
// the card, as the deal assets do), ShiftDeckOnece/ShiftDeckTwice/ShiftDeckThird (one turn of the
// stock) and ReverseDeck, replayable from the given position with the engine's own operations.

#include "engine/ContractCommand.h"
#include "engine/Data.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace solitaire {

class ProofSolver {
 public:
  enum class Verdict { Winnable, NotWinnable, Undecided };
  // Why an Undecided search stopped.
  enum class Stop { None, Nodes, Time, Cancelled, Memory };

  static constexpr int UNLIMITED_RECYCLES = -1;
  static constexpr std::size_t DEFAULT_TABLE_BYTES = std::size_t{64} << 20;  // 64 MB
  static constexpr int MAX_DEPTH = 4096;                                     // moves on one search path

  struct Options {
    bool isOneCardSet = true;                   // draw one (true) or draw three
    int recyclesLeft = UNLIMITED_RECYCLES;      // how often the waste may still be turned back (Vegas)
    std::uint64_t nodeBudget = 0;               // positions to expand at most; 0: no limit
    std::int64_t timeBudgetMs = 0;              // wall time at most; 0: no limit
    const std::atomic<bool>* cancel = nullptr;  // set by another thread to stop the search
    std::int64_t boldNodes = -1;                // positions of the win-only first phase; -1: the default
    std::uint64_t boldRoundNodes = 50000;       // positions per round of that phase; 0: one round
    int boldNoise = 800;                        // how far the rounds after the first shake the move order
  };

  struct Result {
    Verdict verdict = Verdict::Undecided;
    Stop stop = Stop::None;
    std::vector<ContractCommand> steps;  // for Winnable: from the given position to 52 cards home
    std::uint64_t nodes = 0;             // positions expanded
    std::uint64_t stored = 0;            // positions kept in the transposition table
    double milliseconds = 0;
  };

  // One position to search, in the solver's own terms. Built from the engine's table (FromTable) or
  // by hand in tests. Cards are numbered 13 × suit + rank − 1; ids map them back to the table's ids.
  struct Position {
    struct Pile {
      std::vector<int> cards;  // bottom first
      int down = 0;            // the first `down` cards lie face down
    };
    std::array<Pile, 7> tableau;
    std::array<int, 4> home{};  // cards on the foundation of suit 0 … 3
    std::vector<int> talon;     // the stock and waste in pass order: the waste as drawn, then the stock
    int drawn = 0;              // cards of `talon` drawn this pass (the waste); talon[drawn-1] its top
    std::array<int, 52> ids{};  // the table's id of every card
  };

  // Reads the engine's table: every card once, each foundation a run of its suit from the ace, each
  // tableau pile face-down cards under face-up ones (a face-down top counts as about to be turned),
  // the Deck pile face-down stock then face-up waste. Throws std::invalid_argument naming the pile
  // and card at fault.
  static Position FromTable(const Data::HolderArray& holder);

  explicit ProofSolver(std::size_t tableBytes = DEFAULT_TABLE_BYTES);
  ~ProofSolver();
  ProofSolver(const ProofSolver&) = delete;
  ProofSolver& operator=(const ProofSolver&) = delete;

  // Searches one position. The table is reused from search to search.
  Result Solve(const Position& position, const Options& options);
  Result Solve(const Data::HolderArray& holder, const Options& options) { return Solve(FromTable(holder), options); }

  // Bytes of the transposition table and of the search stacks: the memory of one search.
  std::size_t TableBytes() const;
  std::size_t MemoryBytes() const;

  // --- the rules the search stands on, open for tests ------------------------------------------------
  // Whether the card (13 × suit + rank − 1) can go home at once and never be wanted back, given the
  // cards home per suit. It assumes the card is next on its foundation.
  static bool IsSafeHome(int card, const std::array<int, 4>& home);
  // The tops of the waste that draws (and, with recycles left, one recycle) can bring up in a talon
  // of `size` cards with `drawn` drawn: each as the count of cards drawn once it is on top, with
  // whether a recycle was needed. Ascending by (recycle, count).
  struct Reach {
    int drawn;
    bool recycle;
  };
  static std::vector<Reach> ReachableTops(int size, int drawn, bool isOneCardSet, bool mayRecycle);
  // The canonical key of a position (the first of its two 64-bit halves; tests compare positions).
  static std::uint64_t Key(const Position& position, const Options& options);

  static const char* ToString(Verdict verdict);
  static const char* ToString(Stop stop);

 private:
  struct Search;
  std::unique_ptr<Search> search;
};

}  // namespace solitaire
