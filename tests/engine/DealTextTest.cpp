// The text form of deals: card lines, solution lines and the deal asset.

#include "engine/CalendarParser.h"
#include "engine/FormatError.h"
#include "engine/SolutionAsset.h"

#include <gtest/gtest.h>

#include <set>

namespace solitaire {
namespace {

// Covers the text that deals are stored in and the checks made before one is played. A line holds
// pieces joined by stars, each with fields joined by colons: id, rank, suit and face for a card,
// or action, from and to for a step. Parsing judges only the form of the text, and CheckDeck then
// judges whether the cards make a full deal. SolutionAsset works one level up and pairs each card
// line with the solution line after it.
std::string FullCardLine() {
  std::string line;
  for (int i = 0; i < 52; ++i) {
    if (i > 0) line += "*";
    // Ids count down while ranks count up, so a mix-up of line order and id order would show: i =
    // 13 gives 39:1:1:0.
    line += std::to_string(52 - i) + ":" + std::to_string(i % 13 + 1) + ":" + std::to_string(i / 13) + ":" +
            (i == 2 ? "1" : "0");
  }
  return line;
}

TEST(CalendarParser, DeckParseKeepsLineOrderAndFaceStates) {
  CardList cards = CalendarParser::DeckParse(FullCardLine());
  ASSERT_EQ(cards.size(), 52u);
  EXPECT_EQ(cards[0]->id, 52);
  EXPECT_EQ(cards[51]->id, 1);
  EXPECT_EQ(cards[13]->rank, 1);
  EXPECT_EQ(cards[13]->suit, 1);
  EXPECT_TRUE(cards[2]->isOpened);
  EXPECT_FALSE(cards[3]->isOpened);
  EXPECT_FALSE(cards[2]->isMovedToThron);
  EXPECT_NO_THROW(CalendarParser::CheckDeck(cards));
  EXPECT_EQ(CalendarParser::DeckFormat(cards), FullCardLine());

  struct Case {
    const char* field;
    bool open;
  };
  // The face field is not read as a number. Exactly "1" means face up, and other text counts as
  // face down without an error.
  for (const Case& c : {Case{"1", true}, Case{"0", false}, Case{"yes", false}, Case{"", false}, Case{"11", false}}) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(CalendarParser::DeckParse(std::string("5:5:0:") + c.field)[0]->isOpened, c.open);
  }
}

TEST(CalendarParser, MalformedTextRaisesAFormatErrorNamingPieceAndField) {
  struct Case {
    const char* name;
    bool deck;
    std::string text;
    int piece, field;
  };
  // Pieces and fields are counted from 1, and field 0 means that the piece has the wrong number of
  // fields. A trailing star starts an empty second piece, hence 2 and 0. A number too big for int
  // has to end in the same FormatError as a stray letter.
  const Case cases[] = {
      {"a letter in a card field", true, "1:1:0:1*2:x:0:0", 2, 2},
      {"a fraction", true, "1.5:1:0:1", 1, 1},
      {"a plus sign", true, "1:+1:0:1", 1, 2},
      {"a space", true, "1:1: 0:1", 1, 3},
      {"an empty field", true, "1::0:1", 1, 2},
      {"a number beyond int", true, "99999999999:1:0:1", 1, 1},
      {"three card fields", true, "1:1:0", 1, 0},
      {"a trailing separator", true, "1:1:0:1*", 2, 0},
      {"a letter in a step", false, "1:3:-105*3:a:-1", 2, 2},
      {"four step fields", false, "1:3:-105:0", 1, 0},
      {"a lone minus", false, "1:-:-105", 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      if (c.deck) {
        CalendarParser::DeckParse(c.text);
      } else {
        CalendarParser::SolutionCommandsParse(c.text);
      }
      ADD_FAILURE() << "parsed";
    } catch (const FormatError& error) {
      EXPECT_EQ(error.Piece(), c.piece);
      EXPECT_EQ(error.Field(), c.field);
    }
  }
}

TEST(CalendarParser, SolutionStepsInLineOrder) {
  std::vector<ContractCommand> steps = CalendarParser::SolutionCommandsParse("2:12:-1*1:12:-105");
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0], ContractCommand(ContractCommand::State::TurnCard, 12, -1));
  EXPECT_EQ(steps[1], ContractCommand(ContractCommand::State::Move, 12, -105));
  EXPECT_EQ(CalendarParser::SolutionCommandsFormat(steps), "2:12:-1*1:12:-105");
  EXPECT_TRUE(CalendarParser::SolutionCommandsParse("").empty());
  // The parser does not refuse an action number it has no name for, so code that runs steps has to
  // check for that itself.
  EXPECT_EQ(static_cast<int>(CalendarParser::SolutionCommandsParse("9:0:0")[0].action), 9);  // kept as written
}

// The card line with the card at `index` (from 0) face up.
std::string FaceUp(const std::string& line, int index) {
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) start = line.find('*', start) + 1;
  // The face digit is found from the star that follows the card, so index must not be that of the
  // last card, which has none after it.
  std::size_t open = line.find('*', start) - 1;
  std::string changed = line;
  changed[open] = '1';
  return changed;
}

TEST(CalendarParser, CheckDeckWantsAFullDeal) {
  struct Case {
    const char* name;
    std::string line;
    int piece;
  };
  std::string full = FullCardLine();
  // Cutting at the last star removes card 52, 1:13:3:0, so each replacement breaks a single rule.
  // In the repeated id case the first card takes id 1, and the clash is reported at the later
  // piece. Piece 0 stands for the deal as a whole.
  const Case cases[] = {
      {"51 cards", full.substr(0, full.rfind('*')), 0},
      {"a repeated id", "1" + full.substr(full.find(':')), 52},
      {"a repeated card", full.substr(0, full.rfind('*')) + "*1:13:2:0", 52},
      {"rank 14", full.substr(0, full.rfind('*')) + "*1:14:3:0", 52},
      {"suit 4", full.substr(0, full.rfind('*')) + "*1:13:4:0", 52},
      // The other ids of the table name its piles; no view or saved game knows a card by them.
      {"id 0", full.substr(0, full.rfind('*')) + "*0:13:3:0", 52},
      {"id 53", full.substr(0, full.rfind('*')) + "*53:13:3:0", 52},
      {"a tableau pile's id", full.substr(0, full.rfind('*')) + "*-105:13:3:0", 52},
      // Only the seven tableau tops (line places 1, 3, 6, 10, 15, 21, 28) may be dealt face up.
      {"a face-up card under a top", FaceUp(full, 4), 5},
      {"a face-up card in the stock", FaceUp(full, 28), 29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      CalendarParser::CheckDeck(CalendarParser::DeckParse(c.line));
      ADD_FAILURE() << "accepted";
    } catch (const FormatError& error) {
      EXPECT_EQ(error.Piece(), c.piece) << error.what();
    }
  }
}

TEST(SolutionAsset, PairsOfLinesWithoutTheirCarriageReturns) {
  std::string three = "c0\r\ns0\r\nc1\r\ns1\r\nc2\r\ns2\r\n";
  // The flag picks the text: false takes the second one. Its six lines and the empty piece after
  // the last line break make 7 pieces, which still count as 3 pairs.
  SolutionAsset asset(false, "x\r\ny\r\n", three, 1);
  EXPECT_EQ(asset.Pieces().size(), 7u);
  EXPECT_EQ(asset.Count(), 3);
  EXPECT_EQ(asset.GetAt(1), (std::array<std::string, 2>{"c1", "s1"}));
  std::set<std::string> drawn;
  // With 60 draws from three pairs, missing one is very unlikely, and the fixed seed keeps the
  // outcome the same.
  for (int i = 0; i < 60; ++i) drawn.insert(asset.Get()[0]);
  EXPECT_EQ(drawn, (std::set<std::string>{"c0", "c1", "c2"}));
  EXPECT_THROW(asset.GetAt(3), std::out_of_range);

  SolutionAsset one(true, "x\r\ny\r\n", three, 1);
  EXPECT_EQ(one.Count(), 1);
  EXPECT_EQ(one.Get()[1], "y");
  SolutionAsset empty(true, "", three, 1);
  EXPECT_EQ(empty.Count(), 0);
  // With a count of 0 there is no pair to draw, so Get throws rather than return blank lines.
  EXPECT_THROW(empty.Get(), std::runtime_error);
}

}  // namespace
}  // namespace solitaire
