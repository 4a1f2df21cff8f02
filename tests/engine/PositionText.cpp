/*
 * Turns short position text into card holders and tables for tests, and a table back into the same
 * text. Text is cut into piles and then into cards, and every card goes through one parser, so
 * ids, faces and card errors are settled in one place. Reading and writing share the same lookup
 * strings, so a change to their order affects both. Reading does not check for duplicate cards;
 * only the rest-home form checks that every suit is accounted for.
 */
#include "tests/engine/PositionText.h"

#include <cctype>
#include <stdexcept>
#include <vector>

namespace solitaire::test {

namespace {

constexpr std::string_view RANKS = "A23456789TJQK";
constexpr std::string_view SUITS = "DHCS";
// Indexed by container number. Hearts come before diamonds here, the other way round from SUITS.
constexpr std::string_view PILE_NAMES[] = {"deck", "fh", "fd", "fc", "fs", "t0", "t1", "t2", "t3", "t4", "t5", "t6"};

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// Only the case of the suit letter sets the face, because digits have none: qS is face up and Qs
// is face down. Th gives rank 10 and suit 1, so its id is 13 + 10 = 23.
CardPtr ParseCard(std::string_view token) {
  if (token.size() != 2) throw std::invalid_argument("bad card \"" + std::string(token) + "\"");
  char rank = static_cast<char>(std::toupper(static_cast<unsigned char>(token[0])));
  char suit = static_cast<char>(std::toupper(static_cast<unsigned char>(token[1])));
  std::size_t r = RANKS.find(rank);
  std::size_t s = SUITS.find(suit);
  if (r == std::string_view::npos || s == std::string_view::npos) {
    throw std::invalid_argument("bad card \"" + std::string(token) + "\"");
  }
  bool faceUp = std::isupper(static_cast<unsigned char>(token[1])) != 0;
  int rankValue = static_cast<int>(r) + 1;
  int suitValue = static_cast<int>(s);
  return MakeCard(13 * suitValue + rankValue, rankValue, suitValue, faceUp);
}

std::string CardText(const Card& card) {
  std::string text;
  text += card.rank >= 1 && card.rank <= 13 ? RANKS[static_cast<std::size_t>(card.rank - 1)] : '?';
  text += card.suit >= 0 && card.suit <= 3 ? SUITS[static_cast<std::size_t>(card.suit)] : '?';
  if (!card.isOpened) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return text;
}

}  // namespace

int CardId(std::string_view card) { return ParseCard(card)->id; }

Data::HolderArray ParsePosition(std::string_view text) {
  Data::HolderArray holder;
  // Holder ids are set before any text is read, so piles the text leaves out can still be
  // addressed.
  holder[Data::DECK_INDEX].id = Data::DECK_PIVOT;
  for (int i = 0; i < 4; ++i) holder[Data::THRON_MIN_INDEX + i].id = Data::THRON_PIVOTS[i];
  for (int i = 0; i < 7; ++i) holder[Data::COMMUNITY_MIN_INDEX + i].id = Data::COMMUNITY_PIVOTS[i];
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find_first_of(";\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = Trim(text.substr(start, end - start));
    // Must come before the continue below, or an empty piece would be read again without end.
    // After the last piece start is size + 1, which ends the loop.
    start = end + 1;
    if (line.empty()) continue;
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) throw std::invalid_argument("no pile name in \"" + std::string(line) + "\"");
    std::string_view name = Trim(line.substr(0, colon));
    int conteiner = -1;
    for (int c = 0; c < Data::CONTAINER_COUNT; ++c) {
      if (PILE_NAMES[c] == name) conteiner = c;
    }
    if (conteiner < 0) throw std::invalid_argument("unknown pile \"" + std::string(name) + "\"");
    std::string_view cards = line.substr(colon + 1);
    std::size_t pos = 0;
    while (pos < cards.size()) {
      while (pos < cards.size() && cards[pos] == ' ') ++pos;
      std::size_t tokenEnd = cards.find(' ', pos);
      if (tokenEnd == std::string_view::npos) tokenEnd = cards.size();
      // Appends, so a pile named twice collects both lists. After trailing spaces the token is
      // empty and is skipped.
      if (tokenEnd > pos) holder[conteiner].element.push_back(ParseCard(cards.substr(pos, tokenEnd - pos)));
      pos = tokenEnd;
    }
  }
  return holder;
}

Data MakeData(std::string_view text) { return Data(ParsePosition(text)); }

std::string DescribePosition(const Data& data) {
  std::string text;
  for (int c = 0; c < Data::CONTAINER_COUNT; ++c) {
    const CardList& pile = data.Holder()[c].element;
    if (pile.empty()) continue;
    if (!text.empty()) text += "; ";
    text += PILE_NAMES[c];
    text += ":";
    for (const CardPtr& card : pile) {
      text += ' ';
      text += CardText(*card);
    }
  }
  return text;
}

Data::HolderArray ParsePositionRestHome(std::string_view text) {
  Data::HolderArray holder = ParsePosition(text);
  bool present[4][14] = {};
  for (const Conteiner& pile : holder) {
    for (const CardPtr& card : pile.element) present[card->suit][card->rank] = true;
  }
  static constexpr int CONTAINER_OF_SUIT[4] = {2, 1, 3, 4};
  for (int suit = 0; suit < 4; ++suit) {
    // Counts the absent cards from the ace up: for "t0: KS" spades get 12 and the other suits 13.
    // The check below refuses a gap, so 5H and 7H given without 6H throws.
    int top = 0;
    while (top < 13 && !present[suit][top + 1]) ++top;
    for (int rank = top + 1; rank <= 13; ++rank) {
      if (!present[suit][rank]) throw std::invalid_argument("a card left out above the lowest ones");
    }
    CardList& home = holder[static_cast<std::size_t>(CONTAINER_OF_SUIT[suit])].element;
    for (int rank = 1; rank <= top; ++rank) home.push_back(MakeCard(13 * suit + rank, rank, suit, true));
  }
  return holder;
}

}  // namespace solitaire::test
