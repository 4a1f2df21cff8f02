// The engine facade: built from a deal, built by the solver, and its own queries.

#include "engine/CalendarParser.h"
#include "engine/Solitaire.h"
#include "tests/engine/PositionText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace solitaire {
namespace {

using test::CardId;
using test::DescribePosition;
using test::MakeData;
using State = ContractCommand::State;

// Ids run from 1 to 52 as 13 * suit + rank, so suit 2 rank 5 is id 31. Dealing them in order makes
// each place predictable: pile 0 gets 1, pile 1 gets 2 and 3, pile 2 gets 4 to 6, and the stock
// starts at 29.
CardList OrderedDeck() {
  CardList cards;
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) cards.push_back(MakeCard(13 * suit + rank, rank, suit));
  }
  return cards;
}

TEST(SolitaireFacade, BuiltFromADealKeepsItsSolution) {
  // The solution is kept as given and not checked against the deal: here card 5 lies under card 6
  // in pile 2 and card 1 occupies pile 0, yet the command is accepted.
  std::vector<ContractCommand> solution = {ContractCommand(State::ShiftDeckOnece),
                                           ContractCommand(State::Move, 5, -105)};
  Solitaire game(OrderedDeck(), solution);
  EXPECT_EQ(game.GetSolution(), solution);
  std::vector<int> ids = game.GetStartingCardsId();
  ASSERT_EQ(ids.size(), 52u);
  for (int i = 0; i < 52; ++i) EXPECT_EQ(ids[static_cast<std::size_t>(i)], i + 1);
  EXPECT_EQ(game.GetParentID(1), -105);  // bottom of pile 0
  EXPECT_EQ(game.GetParentID(3), 2);     // on card 2 in pile 1
  // An id that belongs to no card answers -1, which cannot be mistaken for a holder id such as
  // -100 or -105.
  EXPECT_EQ(game.GetParentID(99), -1);
  // The seven piles take 1 + 2 + ... + 7 = 28 cards, which leaves 24 of the 52.
  EXPECT_EQ(game.DeckRestCardsCount(), 24);
  EXPECT_EQ(game.GetStackHolderId().DECK_STACK_HOLDER(), -100);
  EXPECT_EQ(game.GetStackHolderId().TABLEAU_STACK_HOLDER()[6], -111);
}

TEST(SolitaireFacade, ScoreFlagsAndRestart) {
  Solitaire game(OrderedDeck(), {});
  std::string dealt = DescribePosition(*game.GetTable());
  game.SetThronCardMove(1, true);
  game.SetCommunityCardMove(3, true);
  EXPECT_TRUE(game.GetThronCardMove(1));
  EXPECT_TRUE(game.GetCommunityCardMove(3));
  game.SetThronCardMove(99, true);  // no such card: nothing changes
  EXPECT_FALSE(game.GetThronCardMove(99));
  EXPECT_FALSE(game.GetCommunityCardMove(99));
  // A move, a turned card and a draw disturb both the piles and the stock, so Restart has
  // something to undo in each.
  game.Move(1, -106);
  game.TurnCard(2);
  EXPECT_EQ(game.ShiftDeck(), 29);
  game.Restart();
  EXPECT_EQ(DescribePosition(*game.GetTable()), dealt);
  EXPECT_FALSE(game.GetThronCardMove(1));
  EXPECT_FALSE(game.GetCommunityCardMove(3));
  EXPECT_TRUE(game.GetSolution().empty());
}

TEST(SolitaireFacade, PileKindQueries) {
  // Assigning through GetTable replaces the dealt position with a written one. In that text a
  // lower-case suit letter marks a face-down card and an upper-case one a face-up card.
  Solitaire game(OrderedDeck(), {});
  *game.GetTable() = MakeData("deck: 2c; fh: AH; t0: KS");
  struct Case {
    int id;
    bool thron, community;
  };
  // A pile's base id and the id of a card lying on it must get the same answer: -101 is a
  // foundation base, -105 a tableau base. The stock is neither kind, so 2C and the deck holder
  // -100 are false twice.
  const Case cases[] = {{-101, true, false},         {CardId("AH"), true, false},  {-105, false, true},
                        {CardId("KS"), false, true}, {CardId("2C"), false, false}, {-100, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(game.IsIdInThronOrThronBase(c.id), c.thron);
    EXPECT_EQ(game.IsIdInCommunityOrCommunityBase(c.id), c.community);
  }
  *game.GetTable() = MakeData("t0: KS");
  // With no cards in the deck there is nothing to draw, and the answer is -1 instead of a card id.
  EXPECT_EQ(game.ShiftDeck(), -1);
}

TEST(SolitaireFacade, RandomDealsWithAndWithoutASolution) {
  Solitaire plain(false, true, 4);
  EXPECT_TRUE(plain.GetSolution().empty());
  EXPECT_EQ(plain.GetTable()->GetCountElementsInHolder(Data::DECK_INDEX), 24);
  int tableau = 0;
  for (int c = Data::COMMUNITY_MIN_INDEX; c <= Data::COMMUNITY_MAX_INDEX; ++c)
    tableau += plain.GetTable()->GetCountElementsInHolder(c);
  EXPECT_EQ(tableau, 28);

  Solitaire solved(true, true, 4);
  ASSERT_FALSE(solved.GetSolution().empty());
  // The seed alone fixes the deal, so a second game built with the same arguments must start from
  // the same 52 cards in the same order.
  Solitaire again(true, true, 4);
  EXPECT_EQ(again.GetStartingCardsId(), solved.GetStartingCardsId());
  // The stored form of the deal and its solution make the same game again.
  Solitaire reloaded(
      CalendarParser::DeckParse(CalendarParser::DeckFormat(solved.GetStartingCards())),
      CalendarParser::SolutionCommandsParse(CalendarParser::SolutionCommandsFormat(solved.GetSolution())));
  EXPECT_EQ(DescribePosition(*reloaded.GetTable()), DescribePosition(*solved.GetTable()));
  EXPECT_EQ(reloaded.GetSolution(), solved.GetSolution());
}

TEST(SolitaireFacade, CurrentSolutionOnlyFinishesOntoFoundationCards) {
  Solitaire game(OrderedDeck(), {});
  *game.GetTable() = MakeData(
      "fh: AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH; fd: AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD;"
      "fc: AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC; fs: AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS;"
      "t0: KH; t1: KS QH");
  std::string before = DescribePosition(*game.GetTable());
  // QH has to go first, because it covers KS and KH can only follow it onto the hearts. KH and KS
  // then finish the game, which makes three steps.
  std::vector<ContractCommand> steps = game.GetCurrentSolution(true);
  EXPECT_EQ(steps.size(), 3u);
  EXPECT_EQ(DescribePosition(*game.GetTable()), before);  // the game's table is not changed

  *game.GetTable() = MakeData("fh: AH; t0: 2H; t1: AS");
  // 2H could still go onto AH, but a run that cannot finish gives no steps at all, not the part it
  // managed.
  EXPECT_TRUE(game.GetCurrentSolution(true).empty());  // the ace of spades would need an empty foundation
}

// A deal whose tableau tops are 7C (pile 0), 8H (pile 1) and 8D (pile 2): a tapped 7C has two equal
// places, so the engine has to choose.
CardList DealWithTwoPlaces() {
  std::vector<int> order(52);
  std::iota(order.begin(), order.end(), 1);
  // Piles 0, 1 and 2 take 1, 2 and 3 cards, so their last cards sit at positions 0, 2 and 5.
  // Swapping keeps all 52 ids distinct, and a later swap leaves the earlier tops alone: it touches
  // only its own position and the one where its card was found.
  const std::pair<std::size_t, int> tops[] = {{0, CardId("7C")}, {2, CardId("8H")}, {5, CardId("8D")}};
  for (const auto& [position, id] : tops)
    std::iter_swap(order.begin() + static_cast<std::ptrdiff_t>(position), std::find(order.begin(), order.end(), id));
  CardList cards;
  // The reverse of id = 13 * suit + rank: id 31 gives rank 30 % 13 + 1 = 5 and suit 30 / 13 = 2.
  for (int id : order) cards.push_back(MakeCard(id, (id - 1) % 13 + 1, (id - 1) / 13));
  return cards;
}

TEST(SolitaireFacade, TheChoiceSeedRepeatsThePlaceChoicesOfADeal) {
  auto choices = [](std::uint64_t seed) {
    Solitaire game(DealWithTwoPlaces(), {}, seed);
    std::vector<int> picked;
    for (int i = 0; i < 32; ++i) picked.push_back(game.GetBetterPlace(CardId("7C")));
    // The hint order is drawn from the same source.
    for (const ContractCommand& hint : game.GetHints()) picked.push_back(hint.idTo);
    return picked;
  };
  const std::vector<int> first = choices(5);
  EXPECT_EQ(choices(5), first) << "one seed, one series of choices";
  EXPECT_NE(choices(6), first) << "the seed is what decides";
  // Only the first 32 entries are places for 7C; the hint targets behind them are left out. Both
  // eights must occur, so a choice stuck on one of them fails as well.
  EXPECT_EQ(std::set<int>(first.begin(), first.begin() + 32), (std::set<int>{CardId("8H"), CardId("8D")}));
}

TEST(SolitaireFacade, DebugListing) {
  Solitaire game(OrderedDeck(), {});
  *game.GetTable() = MakeData("deck: 2c 3c 4H; fd: AD; t1: KS");
  std::vector<DebugCard> cards = game.GetAllCards();
  ASSERT_EQ(cards.size(), 5u);
  struct Row {
    int id, zone, zoneIndex, indexInPile;
  };
  // Zone 0 is the deck, 1 the foundations, 2 the tableau. Within the deck zoneIndex separates
  // face-down cards (0) from drawn ones (1), and indexInPile starts again at 0 for each part, as
  // 4H shows.
  const Row rows[] = {{CardId("2C"), 0, 0, 0},
                      {CardId("3C"), 0, 0, 1},
                      {CardId("4H"), 0, 1, 0},
                      {CardId("AD"), 1, 1, 0},
                      {CardId("KS"), 2, 1, 0}};
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cards[i].id, rows[i].id);
    EXPECT_EQ(cards[i].zone, rows[i].zone);
    EXPECT_EQ(cards[i].zoneIndex, rows[i].zoneIndex);
    EXPECT_EQ(cards[i].indexInPile, rows[i].indexInPile);
  }
  // The catch blocks compare the message text exactly, which is why EXPECT_THROW is not enough
  // here; ADD_FAILURE reports a call that returns without throwing.
  try {
    Solitaire::DebugZone(12);
    ADD_FAILURE() << "no error";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "Out of raange zone");
  }
  try {
    Solitaire::DebugZoneIndex(-1, Card());
    ADD_FAILURE() << "no error";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "Out of range zone index");
  }
}

}  // namespace
}  // namespace solitaire
