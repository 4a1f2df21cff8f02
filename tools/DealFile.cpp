/*
 * Turns the text of a deal asset into numbered deals, reporting malformed input as an Error that
 * names its place. Parse checks the line structure of the whole text first, then hands each pair
 * of lines to ParseCards and ParseSolution, which translate the engine's FormatError and add the
 * position.
 */
#include "tools/DealFile.h"

#include "engine/CalendarParser.h"
#include "engine/FormatError.h"
#include "engine/SolutionAsset.h"

namespace solitaire {

CardList DealFile::ParseCards(std::string_view line, const std::string& where) {
  try {
    CardList cards = CalendarParser::DeckParse(line);
    CalendarParser::CheckDeck(cards);
    return cards;
  } catch (const FormatError& error) {
    throw Error(where + ", " + error.what());
  }
}

std::vector<ContractCommand> DealFile::ParseSolution(std::string_view line, const std::string& where) {
  std::vector<ContractCommand> steps;
  try {
    steps = CalendarParser::SolutionCommandsParse(line);
  } catch (const FormatError& error) {
    throw Error(where + ", " + error.what());
  }
  // The parser's success does not settle the action numbers, so they are checked here; steps count
  // from 1 in the message.
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (!steps[i].IsKnownAction()) {
      throw Error(where + ", step " + std::to_string(i + 1) + ", field 1: unknown action " +
                  std::to_string(static_cast<int>(steps[i].action)));
    }
  }
  return steps;
}

std::vector<DealFile::Deal> DealFile::Parse(std::string_view text) {
  std::vector<std::string> pieces = SolutionAsset::SplitLines(text);
  // Splitting leaves an empty piece after the final line break: two lines give three pieces, so
  // the count is 2.
  int lineCount = static_cast<int>(pieces.size()) - 1;
  if (!pieces.back().empty()) {
    throw Error("line " + std::to_string(pieces.size()) + ": the text does not end with a line break");
  }
  if (lineCount == 0) throw Error("line 1: the asset holds no deal");
  for (int i = 0; i < lineCount; ++i) {
    const std::string& piece = pieces[static_cast<std::size_t>(i)];
    // The emptiness test must come first, since back() on an empty string is undefined.
    if (piece.empty() || piece.back() != '\r') throw Error("line " + std::to_string(i + 1) + ": does not end in CR LF");
  }
  if (lineCount % 2 != 0) throw Error("line " + std::to_string(lineCount) + ": a card line without its solution line");

  std::vector<Deal> deals;
  for (int k = 0; 2 * k < lineCount; ++k) {
    std::string_view cardLine = pieces[static_cast<std::size_t>(2 * k)];
    std::string_view solutionLine = pieces[static_cast<std::size_t>(2 * k + 1)];
    // Drops the CR checked above; the views point into pieces, which outlives them.
    cardLine.remove_suffix(1);
    solutionLine.remove_suffix(1);
    Deal deal;
    deal.number = k + 1;
    deal.line = 2 * k + 1;
    deal.cards = ParseCards(cardLine, "line " + std::to_string(2 * k + 1));
    deal.solution = ParseSolution(solutionLine, "line " + std::to_string(2 * k + 2));
    deals.push_back(std::move(deal));
  }
  return deals;
}

}  // namespace solitaire
