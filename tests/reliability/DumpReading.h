#pragma once
// What the runners read from the driver's dump besides the invariants: where the game stands (at
// rest, freshly dealt, replaying the solution, covered by a window) and the buttons it offers.

#include <string>
#include <vector>

#include "tests/reliability/TableInvariants.h"

namespace reliability {

// A counter ("moves", "time", "score"), 0 outside the table.
int CounterOf(const State& state, const char* name);
// The table is ready and at rest: dealt, laid out, no card moving, input taken (loadSuccess).
bool Settled(const State& state);
// The table as dealt: 24 cards in the stock, none on the waste and the foundations, i+1 in pile i.
bool FreshDeal(const State& state);
// The solution's replay is on (its buttons are shown).
bool SolutionRunning(const State& state);
// Something covers the table: a window, the dialog, the result window or the new-game menu.
bool WindowOpen(const State& state);
// The labels of the list at `path`: strings, or objects with "label" (and "usable" when usableOnly).
std::vector<std::string> Labels(const State& state, const std::string& path, bool usableOnly);
// The labels of the HUD's buttons shown and usable now.
std::vector<std::string> UsableHudButtons(const State& state);
// The undo stack emptied while the game goes on: the moves kept (an undo would count one more),
// not a new deal or restart (they set the moves to 0).
bool HistoryCut(const State& before, const State& after);

}  // namespace reliability
