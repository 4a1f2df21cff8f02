#pragma once
// What the game does with a deal's two lines (the deal list, the deal record of "Setting" and of
// "DealInMatch"), with the invariants checked at every stage: a card line is a full deal of 52
// distinct cards with ids 1 … 52 or is refused; whatever parses writes out and reads back the same;
// a solution replayed through the game's commands, and undone, keeps the 52 cards once each on the
// table, and a restart then returns the deal exactly.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Card.h"
#include "engine/ContractCommand.h"

namespace solitaire::fuzz {

// The card line read as the game reads it (DeckParse then CheckDeck): the full deal, or none when
// the parser refuses it with a FormatError.
std::optional<CardList> ReadDeal(std::string_view cardLine);
// The solution line read as the game reads it: the steps, or none when refused with a FormatError.
std::optional<std::vector<ContractCommand>> ReadSolution(std::string_view solutionLine);
// Deals `deck` on the engine with `steps` as its solution, replays the steps as the game's solution
// replay does (engine side of the commands), undoes them all and restarts the deal.
void ReplaySolution(const CardList& deck, const std::vector<ContractCommand>& steps, bool isOneCard);
// Both lines as the table's start reads them: a deal that is refused draws another; an accepted one
// is dealt and its solution replayed (capped, so a long line costs no more than a real one).
void ReadDealLines(std::string_view cardLine, std::string_view solutionLine, bool isOneCard);

// The first deal of data/deals-draw-one.txt: a real card line for the targets that need one.
extern const char* const kRealCardLine;

}  // namespace solitaire::fuzz
