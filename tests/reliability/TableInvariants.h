#pragma once
// The invariants every state of the table keeps, read from the driver's dump (the same dump in-process
// and from the real binary, as plain structs). Each check returns "" when the state keeps it, else
// what is wrong, in words fit for a violation report.

#include <string>
#include <string_view>

#include "tests/support/DumpState.h"

namespace reliability {

using State = testsupport::DumpState;
using testsupport::Piles;

// The tableau pile holders, left to right, and the foundations.
inline constexpr int kTableau[] = {-105, -106, -107, -108, -109, -110, -111};
inline constexpr int kFoundations[] = {-101, -102, -103, -104};

// The engine's piles equal the view's (card ids and face states), the engine's Deck pile against
// the view's stock read from its top followed by the waste. While the view lays a deal or a resume
// out (view.busy) only the view's cards are counted. Before the first deal the view holds nothing.
std::string PilesProblem(const State& state);
// The view and the engine each hold the cards 1..52 once each (once a game is dealt).
std::string CardsProblem(const State& state);
// In every tableau pile of view and engine no face-down card lies on a face-up one; every
// foundation card is face up.
std::string FaceOrderProblem(const State& state);
// All of the above, joined.
std::string TableProblem(const State& state);

// What the step between two states did, as far as the counters' rules care.
struct StepFacts {
  bool undo = false;      // false  the step's line was an undo (button, shortcut)
  bool mayReset = false;  // false  the step's line could start a new deal or a restart
};

// The counters between two consecutive states: moves and time never go back except when a new
// deal or restart sets them to 0; the score goes back only by an undo, by the time penalty of
// standard scoring (2 points per 10 s of clock), or at a new deal.
std::string CountersProblem(const State& before, const State& after, const StepFacts& facts);

// "" when `resumed` (a start after the app left or was killed) shows the table of `expected`
// with its moves and undo depth; the score may lack the standard-scoring time penalties taken
// after the last placement, and the clock may stand where that placement left it (both are saved
// with each placement). Else the parts that differ.
std::string ResumeDifference(const State& resumed, const State& expected);

// A value of the dump by its path ("undoDepth", "settings/data2") read without throwing: `fallback`
// when it is missing or of another type (sections are null outside the table scene).
int IntOf(const State& state, std::string_view path, int fallback);
bool BoolOf(const State& state, std::string_view path, bool fallback);
std::string StringOf(const State& state, std::string_view path, const std::string& fallback);

// The engine's / the view's piles of a state (null before the first deal / outside the table).
const Piles* EnginePiles(const State& state);
const Piles* ViewPiles(const State& state);
// Both null, or both the same piles.
bool SamePiles(const Piles* a, const Piles* b);
// The counters for a message: "moves 3, time 20, score 15", or "none".
std::string CountersText(const State& state);

}  // namespace reliability
