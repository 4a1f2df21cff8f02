// The card model: cards, piles, locator results, steps and the random utility.

#include "engine/Card.h"
#include "engine/Conteiner.h"
#include "engine/ContractCommand.h"
#include "engine/IdResult.h"
#include "engine/Utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace solitaire {
namespace {

// Pins down the small types the engine builds on: which card facts follow from rank and suit, when
// card objects are shared and when copied, how a step is written as text, and what the seeded
// random helper promises. Each test builds its own objects, so none depends on the order they run
// in. Fixed seeds make the statistical checks repeatable.
TEST(Card, DerivedFlagsFollowRankAndSuit) {
  struct Case {
    int rank, suit;
    bool red, ace, king;
  };
  const Case cases[] = {
      {1, 0, true, true, false},   {13, 1, true, false, true}, {7, 2, false, false, false},
      {13, 3, false, false, true}, {1, 3, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("rank " + std::to_string(c.rank) + " suit " + std::to_string(c.suit));
    Card card(7, c.rank, c.suit);
    EXPECT_EQ(card.IsRed(), c.red);
    EXPECT_EQ(card.IsAce(), c.ace);
    EXPECT_EQ(card.IsKing(), c.king);
    EXPECT_FALSE(card.IsOpened());
    EXPECT_FALSE(card.IsPayedForCommunity());
    EXPECT_FALSE(card.IsPayedForThron());
  }
}

TEST(Card, CopyIsIndependentAndSetCardKeepsScoreFlags) {
  Card card(5, 5, 0, true, true, false);
  CardPtr copy = card.Copy();
  copy->isOpened = false;
  copy->isMovedToThron = true;
  EXPECT_TRUE(card.isOpened);
  EXPECT_FALSE(card.isMovedToThron);

  // SetCard overwrites id, rank, suit and face in place, and the derived facts follow: suit 3
  // makes the card black, rank 1 an ace. The score flags are not among its arguments, so they
  // survive.
  card.SetCard(40, 1, 3, false);
  EXPECT_EQ(card.ToString(), "[Card: Id=40, Rank=1, Suit=3, IsOpened=False, IsRed=False, IsAce=True, IsKing=False]");
  EXPECT_TRUE(card.isMovedToCommunity);  // left as it was
}

TEST(Conteiner, CopyCopiesEveryCardButAdoptingSharesTheList) {
  CardList cards = {MakeCard(1, 1, 0, true), MakeCard(2, 2, 0)};
  CardPtr first = cards[0];
  // The pile takes over the card pointers, so a change to a card in it shows in the caller's list
  // too. Copy is the way to get separate cards.
  Conteiner pile(-105, cards);
  EXPECT_EQ(pile.Element()[0], first);  // adopted: the same card objects
  Conteiner copy = pile.Copy();
  ASSERT_EQ(copy.Element().size(), 2u);
  EXPECT_NE(copy.Element()[0], first);
  copy.Element()[0]->isOpened = false;
  EXPECT_TRUE(first->isOpened);
  EXPECT_EQ(copy.Id(), -105);
}

TEST(IdResult, FreshResultFindsNothingAndHasItsOwnPlaceholder) {
  IdResult a, b;
  EXPECT_FALSE(a.isFind);
  EXPECT_EQ(a.id, -1);
  EXPECT_EQ(a.parentId, -1);
  EXPECT_EQ(a.conteinerIndex, -1);
  // The card is set even when nothing was found, so callers must go by isFind and not by a null
  // test.
  ASSERT_TRUE(a.card);
  EXPECT_EQ(a.card->id, -1);
  EXPECT_EQ(a.card->rank, -1);
  EXPECT_EQ(a.card->suit, -1);
  EXPECT_NE(a.card, b.card);  // flipping one placeholder never changes another
}

TEST(ContractCommand, ConstructorsAndStoredForm) {
  using State = ContractCommand::State;
  struct Case {
    ContractCommand step;
    int action, from, to;
    std::string text;
  };
  // The text is action:from:to, and an id the constructor was not given is written as -1. TurnCard
  // on card 12 therefore reads 2:12:-1.
  const Case cases[] = {
      {ContractCommand(), 0, -1, -1, "0:-1:-1"},
      {ContractCommand(State::ShiftDeckThird), 5, -1, -1, "5:-1:-1"},
      {ContractCommand(State::TurnCard, 12), 2, 12, -1, "2:12:-1"},
      {ContractCommand(State::Move, 3, -105), 1, 3, -105, "1:3:-105"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(static_cast<int>(c.step.Action()), c.action);
    EXPECT_EQ(c.step.IdFrom(), c.from);
    EXPECT_EQ(c.step.IdTo(), c.to);
    EXPECT_EQ(c.step.ToString(), c.text);
    EXPECT_EQ(c.step.Copy(), c.step);
  }
  EXPECT_EQ(ContractCommand(State::ShiftDeckTwice).DrawCount(), 2);
  EXPECT_EQ(ContractCommand(State::Move, 1, 2).DrawCount(), 0);
  EXPECT_FALSE(ContractCommand(static_cast<State>(7)).IsKnownAction());
}

TEST(Utils, UniqueIdsCountFromOne) {
  Utils utils(1);
  EXPECT_EQ(utils.GenerateUniqueID(), 1);
  EXPECT_EQ(utils.GenerateUniqueID(), 2);
  EXPECT_EQ(utils.GenerateUniqueID(), 3);
}

TEST(Utils, ShuffleKeepsEveryElementAndLeavesTinyListsAlone) {
  Utils utils(7);
  std::vector<int> empty;
  EXPECT_TRUE(utils.ShuffleList(empty).empty());
  std::vector<int> one = {9};
  EXPECT_EQ(utils.ShuffleList(one), std::vector<int>{9});
  for (int size : {2, 3, 7, 52}) {
    SCOPED_TRACE(size);
    std::vector<int> list(static_cast<std::size_t>(size));
    std::iota(list.begin(), list.end(), 0);
    std::vector<int>& same = utils.ShuffleList(list);
    EXPECT_EQ(&same, &list);
    // Comparing a sorted copy with 0 to size - 1 catches a lost or doubled element, whatever order
    // the shuffle left.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(static_cast<std::size_t>(size));
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected);
  }
}

TEST(Utils, ShuffleMixesAWholeDeckAndRepeatsForASeed) {
  // A sort with a coin-flip comparison can leave a deck nearly in order (an insertion sort moves each
  // card a step or two); the deal needs cards to travel across the whole deck.
  Utils utils(11);
  int firstCardInBackHalf = 0;
  const int rounds = 400;
  for (int round = 0; round < rounds; ++round) {
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    utils.ShuffleList(deck);
    // An even shuffle puts card 0 at index 26 or later in about half of the 400 rounds, near 200.
    // The limit of 100 leaves wide room for chance, yet fails a shuffle that keeps cards near
    // their start.
    if (std::find(deck.begin(), deck.end(), 0) - deck.begin() >= 26) ++firstCardInBackHalf;
  }
  EXPECT_GT(firstCardInBackHalf, rounds / 4);

  // The deduced return type drops the reference that ShuffleList returns, so the deck is copied
  // out. Returning a reference here would leave it pointing at a local that is gone.
  auto shuffled = [](std::uint64_t seed) {
    Utils seeded(seed);
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    return seeded.ShuffleList(deck);
  };
  EXPECT_EQ(shuffled(5), shuffled(5));
  EXPECT_NE(shuffled(5), shuffled(6));
}

TEST(Utils, RandomElementDrawsEveryElementAndRefusesAnEmptyList) {
  Utils utils(3);
  std::vector<int> list = {4, 8, 15};
  std::vector<int> seen(3, 0);
  // The three values differ, so the index from std::find names the element drawn. In 300 draws
  // each should come up about 100 times, well over the limit of 60.
  for (int i = 0; i < 300; ++i)
    ++seen[static_cast<std::size_t>(std::find(list.begin(), list.end(), utils.RandomElement(list)) - list.begin())];
  for (int count : seen) EXPECT_GT(count, 60);
  EXPECT_THROW(utils.RandomElement(std::vector<int>{}), std::invalid_argument);
}

TEST(Utils, AddToAppendsInOrder) {
  std::vector<int> to = {1};
  std::vector<int> none;
  // AddTo returns its second argument itself, not a copy, and an empty source leaves it unchanged.
  EXPECT_EQ(&Utils::AddTo(none, to), &to);
  EXPECT_EQ(to, std::vector<int>{1});
  Utils::AddTo(std::vector<int>{2, 3}, to);
  EXPECT_EQ(to, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace solitaire
