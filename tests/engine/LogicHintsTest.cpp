// Hints, the stock test and the game-state questions, read through the layout of a table state.

#include "engine/Logic.h"
#include "tests/engine/PositionText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace solitaire {
namespace {

using test::CardId;
using test::MakeData;
using State = ContractCommand::State;

// data must stay declared above logic, since members are built in declaration order and logic is
// constructed from data. The pointer is shared, so a test can look at the state that logic has
// changed.
struct Table {
  explicit Table(const std::string& position, std::uint64_t seed = 1)
      : data(std::make_shared<Data>(MakeData(position))), logic(data, seed) {}
  std::shared_ptr<Data> data;
  Logic logic;
};

int Id(const char* card) { return CardId(card); }

// An empty list gives the empty string, so a case that expects no hint writes "", and a second
// hint would make a one-hint case fail.
std::string Hint(const std::vector<ContractCommand>& hints) {
  std::string text;
  for (const ContractCommand& hint : hints) {
    if (!text.empty()) text += ' ';
    text += hint.ToString();
  }
  return text;
}

// Expected texts come from ToString itself, so these tests check which move is given and not how
// it is spelled.
std::string MoveText(const char* from, int to) { return ContractCommand(State::Move, Id(from), to).ToString(); }
std::string MoveText(const char* from, const char* to) { return MoveText(from, Id(to)); }

TEST(LogicHints, GetHintsPicksTheFirstHintInItsOrder) {
  struct Case {
    const char* name;
    const char* position;
    std::string hint;
  };
  // Some positions offer more than the expected move, to show which one wins. In the first, 3D
  // could also go onto 4S; in the second, 4S onto 5H; in the fourth, 5S onto 6D. In the last, KS
  // fits an empty pile and 2S fits AS, yet the list must be empty.
  const Case cases[] = {
      {"the waste onto its foundation before any tableau hint", "deck: 9s 2H; fh: AH; t0: 4S; t1: 3D",
       MoveText("2H", "AH")},
      {"an ace on a tableau top to its foundation", "t0: 9s AC; t1: 5H; t2: 4S", MoveText("AC", -103)},
      {"the waste onto a tableau top", "deck: 9s 4S; t0: 5H", MoveText("4S", "5H")},
      {"a tableau card onto another pile's top, lowest pile first", "t0: 9s 6D; t1: 7C; t2: 5S", MoveText("6D", "7C")},
      {"a face-up card from inside a run", "t0: 8s 7H 6C; t1: 8C", MoveText("7H", "8C")},
      {"never a king to an empty pile nor a tableau card but an ace to a foundation, nor a stock card",
       "deck: 2h 9c; fh: AH; fs: AS; t0: 9s KS; t1: 2S", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table table(c.position);
    EXPECT_EQ(Hint(table.logic.GetHints()), c.hint);
  }
}

TEST(LogicHints, DeckCardHintsAreTheWasteTopsProgressMoves) {
  Table table("deck: 9s 5C; t0: 6H; t1: 6D");
  std::vector<ContractCommand> hints = table.logic.GetDeckCardHints();
  std::vector<std::string> texts;
  for (const ContractCommand& hint : hints) texts.push_back(hint.ToString());
  std::sort(texts.begin(), texts.end());
  std::vector<std::string> expected = {MoveText("5C", "6D"), MoveText("5C", "6H")};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(texts, expected);
  Table noWaste("deck: 9s 5c; t0: 6H");
  EXPECT_TRUE(noWaste.logic.GetDeckCardHints().empty());
}

TEST(LogicHints, HasHintInDeckTestsTheCardsEachTurnWouldShow) {
  // Ten face-down stock cards; only the 2 of hearts (the ace of hearts is on its foundation) can be
  // played, at index k. Draw three shows the cards at indexes 2, 5, 8 and 9.
  const char* fillers[] = {"3c", "4c", "5c", "6c", "7c", "8c", "9c", "tc", "jc"};
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE("2 of hearts at index " + std::to_string(k));
    std::string deck = "deck:";
    // f moves on only where a filler is used, so the nine fillers keep their order around the 2 of
    // hearts: k = 1 gives 3c 2h 4c 5c and so on.
    for (int i = 0, f = 0; i < 10; ++i) deck += std::string(" ") + (i == k ? "2h" : fillers[f++]);
    Table table(deck + "; fh: AH; t0: 2S");
    EXPECT_TRUE(table.logic.HasHintInDeck(true));  // judged as it will lie when drawn, though covered now
    // Turns of three end at indexes 2, 5 and 8, and the tenth card is turned alone, so index 9 is
    // shown as well.
    EXPECT_EQ(table.logic.HasHintInDeck(false), k == 2 || k == 5 || k == 8 || k == 9);
  }
  struct Case {
    const char* name;
    const char* position;
    bool oneCard;
    bool hint;
  };
  const Case cases[] = {
      {"an empty Deck pile", "t0: KS", true, false},
      {"nothing playable", "deck: 3c 4c; t0: 2S", true, false},
      {"a king first in the stock with an empty pile", "deck: ks 3c; t0: 2S", true, true},
      {"a stock card onto a tableau top", "deck: 3c 4c; t0: 4H", true, true},
      {"draw three with two cards tests the last", "deck: 3c 4c; t0: 5H", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table table(c.position);
    EXPECT_EQ(table.logic.HasHintInDeck(c.oneCard), c.hint);
  }
}

// With 2c and 3c face down, the one nearest the waste is named. With no card face down the answer
// is the Deck holder's id, -100, even when the pile is empty.
TEST(LogicState, LastClosedCardInDeck) {
  EXPECT_EQ(Table("deck: 2c 3c 4H").logic.GetLastClosedCardInDeck(), Id("3C"));
  EXPECT_EQ(Table("deck: 2C 3C").logic.GetLastClosedCardInDeck(), -100);
  EXPECT_EQ(Table("t0: KS").logic.GetLastClosedCardInDeck(), -100);
}

// Suits are filled in the order H, D, C, S: the first ones, as many as kings says, get all
// thirteen cards and the others stop at the queen, so FullFoundations(3) leaves out just KS. The
// trailing separator lets a caller append another pile.
std::string FullFoundations(int kings) {
  std::string text;
  const char* names[] = {"fh", "fd", "fc", "fs"};
  const char suits[] = {'H', 'D', 'C', 'S'};
  const char* ranks = "A23456789TJQK";
  for (int f = 0; f < 4; ++f) {
    text += std::string(names[f]) + ":";
    for (int r = 0; r < (f < kings ? 13 : 12); ++r) text += std::string(" ") + ranks[r] + suits[f];
    text += "; ";
  }
  return text;
}

TEST(LogicState, GameStateQueries) {
  struct Case {
    const char* name;
    std::string position;
    bool complete, allOpen, deckEmpty, deckOpened;
    int rest, total;
  };
  // A waste card separates the answers: with KS open and 2C in the waste, the stock counts as
  // empty with 0 cards left, yet the total is 1 and the all-open answer is false.
  const Case cases[] = {
      {"all four kings on the foundations", FullFoundations(4), true, true, true, true, 0, 0},
      {"three kings", FullFoundations(3) + "t0: KS", false, true, true, true, 0, 0},
      {"a face-down tableau card", "t0: ks QH", false, false, true, true, 0, 0},
      {"all open but a waste card", "t0: KS; deck: 2C", false, false, true, true, 0, 1},
      {"all open but a stock card", "t0: KS; deck: 2c", false, false, false, false, 1, 1},
      {"stock and waste", "deck: 2c 3C 4C", false, false, false, false, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table table(c.position);
    EXPECT_EQ(table.logic.IsComplete(), c.complete);
    EXPECT_EQ(table.logic.IsCommunityHasAllOpenCard(), c.allOpen);
    EXPECT_EQ(table.logic.IsDeckEmpty(), c.deckEmpty);
    EXPECT_EQ(table.logic.IsDeckOpenedAllCards(), c.deckOpened);
    EXPECT_EQ(table.logic.DeckRestCardsCount(), c.rest);
    EXPECT_EQ(table.logic.DeckTotalCardsCount(), c.total);
  }
}

TEST(LogicState, ChangesPassToTheTableState) {
  Table table("deck: 2c 3c; t0: 9s 8D; t1: KS");
  // Move does not apply the drop rules: a red 8 lands on a black king. The holder id -106 stands
  // for the whole pile, so the card goes on top of KS.
  EXPECT_TRUE(table.logic.Move(Id("8D"), -106));
  table.logic.TurnCard(Id("9S"));
  EXPECT_TRUE(table.logic.SetOpenCard(Id("KS"), false));
  EXPECT_EQ(table.logic.GetNextDeckCard(), Id("2C"));
  table.logic.UndoShiftDeck();
  table.logic.ReverseDeck(true);
  EXPECT_EQ(test::DescribePosition(*table.data), "deck: 2C 3C; t0: 9S; t1: ks 8D");
}

}  // namespace
}  // namespace solitaire
