#pragma once
// What the runners read from the driver's dump besides the invariants: where the game stands (at
// rest, freshly dealt, replaying the solution, covered by a window) and the buttons it offers.

#include <string>
#include <vector>

#include "tests/reliability/TableInvariants.h"

namespace reliability {

// A section of the dump, null when it is missing.
const Json& Section(const Json& state, const char* name);
// A counter ("moves", "time", "score"), 0 outside the table.
int CounterOf(const Json& state, const char* name);
// The table is ready and at rest: dealt, laid out, no card moving, input taken (loadSuccess).
bool Settled(const Json& state);
// The table as dealt: 24 cards in the stock, none on the waste and the foundations, i+1 in pile i.
bool FreshDeal(const Json& state);
// The solution's replay is on (its buttons are shown).
bool SolutionRunning(const Json& state);
// Something covers the table: a window, the dialog, the result window or the new-game menu.
bool WindowOpen(const Json& state);
// The labels of a list of strings, or of objects with "label" (and "usable" when usableOnly).
std::vector<std::string> Labels(const Json& list, bool usableOnly);
// The labels of the HUD's buttons shown and usable now.
std::vector<std::string> UsableHudButtons(const Json& state);
// The undo stack emptied while the game goes on: the moves kept (an undo would count one more),
// not a new deal or restart (they set the moves to 0).
bool HistoryCut(const Json& before, const Json& after);

}  // namespace reliability
