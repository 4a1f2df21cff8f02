#pragma once
// The text form of a deal: a card line and a solution line.
// Card line: 52 cards joined by "*", each "id:rank:suit:open" (open "1" = face up, any other text face
// down). Solution line: steps joined by "*", each "action:idFrom:idTo" in decimal.

#include "engine/Card.h"
#include "engine/ContractCommand.h"

#include <string>
#include <string_view>
#include <vector>

namespace solitaire {

class CalendarParser {
 public:
  static constexpr int DEAL_CARD_COUNT = 52;

  // The cards of a card line in line order, without score flags. Throws FormatError for a piece
  // without exactly four fields or a field 1-3 that is not a decimal integer.
  static CardList DeckParse(std::string_view deck);
  // The steps of a solution line in line order, any action number kept as written. Throws FormatError
  // for a piece without exactly three fields or a field that is not a decimal integer. An empty line
  // is an empty solution.
  static std::vector<ContractCommand> SolutionCommandsParse(std::string_view commands);
  // Checks that parsed cards make a full deal: 52 cards, distinct ids 1 … 52, every rank 1 … 13 of
  // every suit 0 … 3 exactly once, and no card face up but the seven that the deal puts on top of
  // the tableau piles (line places 1, 3, 6, 10, 15, 21, 28). Throws FormatError naming the first card
  // at fault.
  static void CheckDeck(const CardList& cards);
  // Parses a decimal integer (optional "-", digits only, within int); false for anything else.
  static bool ParseInt(std::string_view text, int& value);

  // The card line of the given cards (the inverse of DeckParse).
  static std::string DeckFormat(const CardList& cards);
  // The solution line of the given steps (the inverse of SolutionCommandsParse).
  static std::string SolutionCommandsFormat(const std::vector<ContractCommand>& commands);
};

}  // namespace solitaire
