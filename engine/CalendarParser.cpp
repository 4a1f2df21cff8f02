/*
 * Turns deal text into cards and solution steps, and back again. Both parsers split a line into
 * pieces at "*" and each piece into fields at ":", check the field count and then read the numbers
 * through Field, which reports a bad one by its place. Parsing checks only the form of the text;
 * whether the cards make a legal deal is left to CheckDeck, which a caller runs on the parsed
 * list.
 */
#include "engine/CalendarParser.h"

#include "engine/FormatError.h"

#include <array>
#include <charconv>
#include <set>

namespace solitaire {

namespace {

// Splits on `separator`, keeping empty pieces.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  // The pieces are views into the given text, which must outlive them. Empty text yields one empty
  // piece, and "a*" yields "a" and an empty piece, so a stray separator shows up later as a wrong
  // field count.
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Piece and field count from 1, as in the error messages. The index is not checked here, so
// callers must test the number of fields first.
int Field(const std::vector<std::string_view>& fields, int piece, int field, const char* what) {
  int value = 0;
  if (!CalendarParser::ParseInt(fields[field - 1], value)) {
    throw FormatError(std::string(what) + " " + std::to_string(piece) + ", field " + std::to_string(field) + ": " +
                          Quoted(fields[field - 1]) + " is not a decimal number",
                      piece, field);
  }
  return value;
}

// Whether the card at this place of a card line ends on top of its tableau pile when dealt: the
// line deals 1, 2, … 7 cards to the seven piles in turn, the stock takes the rest.
bool IsTableauTop(std::size_t index) {
  // Counting from 0, top takes the values 0, 2, 5, 9, 14, 20 and 27: the pile number grows first
  // and is then added.
  std::size_t top = 0;
  for (std::size_t pile = 1; pile <= 7; ++pile, top += pile)
    if (index == top) return true;
  return false;
}

}  // namespace

bool CalendarParser::ParseInt(std::string_view text, int& value) {
  if (text.empty()) return false;
  std::size_t digitsFrom = text.front() == '-' ? 1 : 0;
  if (digitsFrom == text.size()) return false;
  // Checking the characters first rejects "+5", "12x" and "1-2", while "-7" and "007" pass.
  for (std::size_t i = digitsFrom; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  // Digits beyond the range of int, such as 2147483648, fail here. On every false return the
  // caller's value is left as it was.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

CardList CalendarParser::DeckParse(std::string_view deck) {
  CardList cards;
  std::vector<std::string_view> pieces = Split(deck, '*');
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    int piece = static_cast<int>(i) + 1;
    std::vector<std::string_view> fields = Split(pieces[i], ':');
    if (fields.size() != 4) {
      throw FormatError("card " + std::to_string(piece) + ": " + Quoted(pieces[i]) + " has " +
                            std::to_string(fields.size()) + " fields, not 4",
                        piece, 0);
    }
    int id = Field(fields, piece, 1, "card");
    int rank = Field(fields, piece, 2, "card");
    int suit = Field(fields, piece, 3, "card");
    cards.push_back(std::make_shared<Card>(id, rank, suit, fields[3] == "1", false, false));
  }
  return cards;
}

std::vector<ContractCommand> CalendarParser::SolutionCommandsParse(std::string_view commands) {
  std::vector<ContractCommand> steps;
  // Splitting an empty line would give one empty piece, which fails the field count, so no steps
  // is handled before that.
  if (commands.empty()) return steps;
  std::vector<std::string_view> pieces = Split(commands, '*');
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    int piece = static_cast<int>(i) + 1;
    std::vector<std::string_view> fields = Split(pieces[i], ':');
    if (fields.size() != 3) {
      throw FormatError("step " + std::to_string(piece) + ": " + Quoted(pieces[i]) + " has " +
                            std::to_string(fields.size()) + " fields, not 3",
                        piece, 0);
    }
    int action = Field(fields, piece, 1, "step");
    int idFrom = Field(fields, piece, 2, "step");
    int idTo = Field(fields, piece, 3, "step");
    steps.emplace_back(static_cast<ContractCommand::State>(action), idFrom, idTo);
  }
  return steps;
}

void CalendarParser::CheckDeck(const CardList& cards) {
  // Piece and field 0 in the error mean the line as a whole. The count also matters at the end: 52
  // cards without a repeated rank and suit must cover the full deck, so missing cards need no test
  // of their own.
  if (cards.size() != DEAL_CARD_COUNT) {
    throw FormatError("the card line holds " + std::to_string(cards.size()) + " cards, not 52", 0, 0);
  }
  std::set<int> ids;
  std::array<bool, 52> seen{};
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const Card& card = *cards[i];
    int piece = static_cast<int>(i) + 1;
    if (!ids.insert(card.id).second) {
      throw FormatError("card " + std::to_string(piece) + ", field 1: id " + std::to_string(card.id) + " is repeated",
                        piece, 1);
    }
    // Ids 1 … 52 only: the table's other ids name its piles, and the view and saved games know no others.
    if (card.id < 1 || card.id > DEAL_CARD_COUNT) {
      throw FormatError(
          "card " + std::to_string(piece) + ", field 1: id " + std::to_string(card.id) + " is outside 1 … 52", piece,
          1);
    }
    if (card.rank < Card::ACE || card.rank > Card::KING) {
      throw FormatError(
          "card " + std::to_string(piece) + ", field 2: rank " + std::to_string(card.rank) + " is outside 1 … 13",
          piece, 2);
    }
    if (card.suit < 0 || card.suit > 3) {
      throw FormatError(
          "card " + std::to_string(piece) + ", field 3: suit " + std::to_string(card.suit) + " is outside 0 … 3", piece,
          3);
    }
    // Only a wrongly open card is refused; a pile's top card that lies face down passes.
    if (card.isOpened && !IsTableauTop(i)) {
      throw FormatError(
          "card " + std::to_string(piece) + ", field 4: face up, but dealt under another card or into " + "the stock",
          piece, 4);
    }
    // Maps suit and rank to 0 … 51: the ace of suit 2 gives 26, the king of suit 3 gives 51. The
    // range checks above must come first, or the index could leave the array.
    bool& slot = seen[static_cast<std::size_t>(card.suit * 13 + card.rank - 1)];
    if (slot) {
      throw FormatError("card " + std::to_string(piece) + ": rank " + std::to_string(card.rank) + " of suit " +
                            std::to_string(card.suit) + " is repeated",
                        piece, 2);
    }
    slot = true;
  }
}

// The score flags are not written, so cards read back have them cleared. An open card with id 5,
// rank 1 and suit 2 becomes "5:1:2:1".
std::string CalendarParser::DeckFormat(const CardList& cards) {
  std::string line;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const Card& card = *cards[i];
    if (i > 0) line += '*';
    line += std::to_string(card.id) + ":" + std::to_string(card.rank) + ":" + std::to_string(card.suit) + ":" +
            (card.isOpened ? "1" : "0");
  }
  return line;
}

std::string CalendarParser::SolutionCommandsFormat(const std::vector<ContractCommand>& commands) {
  std::string line;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    // The separator goes before each step but the first, since a trailing one would be read back
    // as an empty step. No steps give an empty line, which the parser accepts.
    if (i > 0) line += '*';
    line += commands[i].ToString();
  }
  return line;
}

}  // namespace solitaire
