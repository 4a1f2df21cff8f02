// Reading deal assets strictly: the line format and the first fault named by line and field.

#include "engine/CalendarParser.h"
#include "tools/DealFile.h"

#include <gtest/gtest.h>

namespace solitaire {
namespace {

// A full deal whose first card has id `firstId`, the ids going on from there round 1 … 52.
std::string CardLine(int firstId = 1) {
  CardList cards;
  // Only the ids turn with `firstId`; ranks and suits stay in deck order. With 11, card 42 has id
  // 52 and card 43 goes back to id 1, so each id still occurs once.
  for (int i = 0; i < 52; ++i) cards.push_back(MakeCard((firstId - 1 + i) % 52 + 1, i % 13 + 1, i / 13));
  return CalendarParser::DeckFormat(cards);
}

TEST(DealFile, ParsesPairsOfLines) {
  // Four lines make two deals. The last one is an empty solution line, which gives a deal without
  // steps rather than a fault.
  std::string text = CardLine() + "\r\n1:1:-102*3:-1:-1\r\n" + CardLine(11) + "\r\n\r\n";
  std::vector<DealFile::Deal> deals = DealFile::Parse(text);
  ASSERT_EQ(deals.size(), 2u);
  EXPECT_EQ(deals[0].number, 1);
  EXPECT_EQ(deals[0].line, 1);
  EXPECT_EQ(deals[0].solution.size(), 2u);
  EXPECT_EQ(deals[1].number, 2);
  EXPECT_EQ(deals[1].line, 3);
  EXPECT_EQ(deals[1].cards[0]->id, 11);
  EXPECT_TRUE(deals[1].solution.empty());
}

TEST(DealFile, NamesTheFirstFault) {
  std::string card = CardLine();
  std::string badField = card;
  badField[card.find(':') + 1] = 'x';  // rank of card 1
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  // The repeated id changes card 52 only in its id and keeps rank 13 and suit 3. It sits in the
  // second deal, which shows that lines are counted through the whole text.
  const Case cases[] = {
      {"no final line break", card + "\r\n1:1:-102\r", "line 2: the text does not end with a line break"},
      {"a line ending in LF only", card + "\n1:1:-102\r\n", "line 1: does not end in CR LF"},
      {"a card line without its solution", card + "\r\n", "line 1: a card line without its solution line"},
      {"nothing at all", "", "line 1: the asset holds no deal"},
      {"a field that is not a number", badField + "\r\n1:1:-102\r\n",
       "line 1, card 1, field 2: \"x\" is not a decimal number"},
      {"51 cards", card.substr(0, card.rfind('*')) + "\r\n\r\n", "line 1, the card line holds 51 cards, not 52"},
      {"a repeated id", card + "\r\n\r\n" + card.substr(0, card.rfind('*')) + "*1:13:3:0\r\n\r\n",
       "line 3, card 52, field 1: id 1 is repeated"},
      {"an unknown action", card + "\r\n1:1:-102*9:0:0\r\n", "line 2, step 2, field 1: unknown action 9"},
      {"a step field that is not a number", card + "\r\n1:1:-10x\r\n",
       "line 2, step 1, field 3: \"-10x\" is not a decimal number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      DealFile::Parse(c.text);
      // Reached only when Parse returns. An exception of another type passes the catch below and
      // fails the test through GoogleTest.
      ADD_FAILURE() << "parsed";
    } catch (const DealFile::Error& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace solitaire
