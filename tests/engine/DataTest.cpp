// The table state: dealing, locating ids, moving runs, the deck cycle and restart.

#include "engine/Data.h"
#include "tests/engine/PositionText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace solitaire {
namespace {

using test::CardId;
using test::DescribePosition;
using test::MakeData;

// Exercises the table state from the deal to the restart. Piles sit in one array, with the Deck at
// index 0, foundations from 1 and tableau piles from 5, and a foundation or tableau holder's id is
// -100 minus its index. Most tests set up a table from text, change it by card id and compare the
// whole table as text again, so an unwanted side effect on another pile shows up too. In that text
// lower case is face down, upper case is face up, and empty piles are left out.
CardList Numbered(int count) {
  CardList cards;
  // Ranks run from 1 to 13 and the suit steps up after each 13 cards, so i = 13 gives id 14, rank
  // 1, suit 1.
  for (int i = 0; i < count; ++i) cards.push_back(MakeCard(i + 1, i % 13 + 1, i / 13, i == 30));  // card 31 face up
  return cards;
}

TEST(DataDeal, RandomDealIsAFullKlondikeLayout) {
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    // The braces matter: with round brackets, Data data(Utils(seed)) would declare a function and
    // not build a table.
    Data data{Utils(seed)};
    std::set<int> ids;
    for (int p = 0; p < 7; ++p) {
      const CardList& pile = data.Holder()[Data::COMMUNITY_MIN_INDEX + p].element;
      ASSERT_EQ(pile.size(), static_cast<std::size_t>(p + 1));
      for (std::size_t e = 0; e < pile.size(); ++e) EXPECT_EQ(pile[e]->isOpened, e + 1 == pile.size());
    }
    EXPECT_EQ(data.StockCount(), 24);
    EXPECT_EQ(data.GetCountElementsInHolder(Data::DECK_INDEX), 24);
    for (int f = Data::THRON_MIN_INDEX; f <= Data::THRON_MAX_INDEX; ++f) EXPECT_EQ(data.GetCountElementsInHolder(f), 0);
    for (int c = 0; c < Data::CONTAINER_COUNT; ++c) {
      for (const CardPtr& card : data.Holder()[c].element) {
        EXPECT_EQ(card->id, 13 * card->suit + card->rank);  // the engine's own numbering
        ids.insert(card->id);
      }
    }
    // The set drops repeats, so 52 entries with lowest 1 and highest 52 mean that each id from 1
    // to 52 was dealt exactly once.
    EXPECT_EQ(ids.size(), 52u);
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), 52);
  }
  EXPECT_NE(Data{Utils(1)}.GetStartingCardsId(), Data{Utils(2)}.GetStartingCardsId());
  EXPECT_EQ(Data{Utils(1)}.GetStartingCardsId(), Data{Utils(1)}.GetStartingCardsId());
}

TEST(DataDeal, GivenListFillsPilesInOrderAndKeepsFaceStates) {
  Data data(Numbered(52));
  const Data::HolderArray& holder = data.Holder();
  int next = 1;
  for (int p = 0; p < 7; ++p) {
    for (const CardPtr& card : holder[Data::COMMUNITY_MIN_INDEX + p].element) EXPECT_EQ(card->id, next++);
    // Numbered hands these cards over face down, so it is the deal that turns each pile's last
    // card up.
    EXPECT_TRUE(holder[Data::COMMUNITY_MIN_INDEX + p].element.back()->isOpened);
  }
  ASSERT_EQ(holder[Data::DECK_INDEX].element.size(), 24u);
  // The tableau takes 1 + 2 + ... + 7 = 28 cards first, so the stock starts with card 29.
  EXPECT_EQ(holder[Data::DECK_INDEX].element.front()->id, 29);
  EXPECT_TRUE(data.IdAnalizator(31).card->isOpened);   // came face up, stays face up in the stock
  EXPECT_FALSE(data.IdAnalizator(22).card->isOpened);  // bottom of pile 6
  std::vector<int> expected(52);
  for (int i = 0; i < 52; ++i) expected[static_cast<std::size_t>(i)] = i + 1;
  EXPECT_EQ(data.GetStartingCardsId(), expected);
  // 27 cards are one short of filling the tableau, and the constructor throws rather than leave a
  // partial deal.
  EXPECT_THROW(Data(Numbered(27)), std::invalid_argument);
}

TEST(DataLocate, IdAnalizatorAnswers) {
  Data data = MakeData("deck: 2c 3h 4S; fh: AH; t0: KS; t3: qd jc TH");
  struct Case {
    int id;
    bool find, base, card;
    int conteiner, element, parent;
    bool first, last;
  };
  // A holder answers with its pile index and element -1. A card's parent is the card under it, or
  // the holder for the bottom card, so in pile 3 QD has parent -108 and TH has JC.
  const Case cases[] = {
      {-101, true, true, false, 1, -1, -1, false, false},                   // a foundation holder
      {-108, true, true, false, 8, -1, -1, false, false},                   // a tableau holder
      {-100, false, false, false, -1, -1, -1, false, false},                // the Deck holder is not matched
      {CardId("QD"), true, false, true, 8, 0, -108, true, false},           // bottom of pile 3
      {CardId("TH"), true, false, true, 8, 2, CardId("JC"), false, true},   // top of pile 3
      {CardId("3H"), true, false, true, 0, 1, CardId("2C"), false, false},  // inside the Deck pile
      {99, false, false, false, -1, -1, -1, false, false},                  // nowhere
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    IdResult r = data.IdAnalizator(c.id);
    EXPECT_EQ(r.isFind, c.find);
    EXPECT_EQ(r.isBase, c.base);
    EXPECT_EQ(r.isCard, c.card);
    EXPECT_EQ(r.conteinerIndex, c.conteiner);
    EXPECT_EQ(r.elementIndex, c.element);
    EXPECT_EQ(r.parentId, c.parent);
    EXPECT_EQ(r.isFirst, c.first);
    EXPECT_EQ(r.isLast, c.last);
    if (c.card) {
      // The result points at the card on the table and not at a copy, so an edit through it
      // changes the table.
      EXPECT_EQ(r.card.get(), data.CardAt(data.Locate(c.id)).get());  // the live card
    }
  }
  EXPECT_TRUE(data.IdAnalizator(-101).isInThronBase);
  EXPECT_TRUE(data.IdAnalizator(CardId("AH")).isInThron);
  EXPECT_TRUE(data.IdAnalizator(CardId("KS")).isInCommunity);
  EXPECT_TRUE(data.IdAnalizator(CardId("4S")).isInDeck);
}

TEST(DataLocate, ChangesBehindTheTablesBackAreStillFound) {
  Data data = MakeData("t0: KS; t1: QH");
  EXPECT_TRUE(data.Locate(CardId("KS")).Found());  // builds the index
  // This card goes straight into the pile, past Move, after the index was built. Locate must
  // notice that its index is out of date and still find the card in pile 7.
  data.EditHolder()[Data::COMMUNITY_MIN_INDEX + 2].element.push_back(MakeCard(CardId("JC"), 11, 2, true));
  EXPECT_EQ(data.Locate(CardId("JC")).conteiner, 7);
  CardPtr held = data.CardAt(data.Locate(CardId("QH")));
  held->SetCard(60, 12, 1, true);  // an id changed through a shared card object
  EXPECT_FALSE(data.Locate(CardId("QH")).Found());
  EXPECT_EQ(data.Locate(60).conteiner, 6);
}

TEST(DataMove, MovesRunsOntoPiles) {
  struct Case {
    const char* name;
    int from, to;
    bool moved;
    const char* after;
  };
  const char* start = "deck: 2c 3H; fh: AH; t0: KS; t1: qd JC TH; t2: 9S";
  // Move takes the named card and those above it to the end of the target's pile, and does not
  // judge the rules of play: 9S may go to an empty tableau pile and 3H straight onto AH. It also
  // leaves the newly bared card as it was, so qd stays face down until something turns it.
  const Case cases[] = {
      {"a run from the middle carries the cards above it", CardId("JC"), CardId("KS"), true,
       "deck: 2c 3H; fh: AH; t0: KS JC TH; t1: qd; t2: 9S"},
      {"onto a holder appends to its pile", CardId("9S"), -109, true,
       "deck: 2c 3H; fh: AH; t0: KS; t1: qd JC TH; t4: 9S"},
      {"onto a lower card lands on top of that pile", CardId("9S"), CardId("QD"), true,
       "deck: 2c 3H; fh: AH; t0: KS; t1: qd JC TH 9S"},
      {"the waste top onto a foundation", CardId("3H"), -101, true,
       "deck: 2c; fh: AH 3H; t0: KS; t1: qd JC TH; t2: 9S"},
      {"onto its own id", CardId("KS"), CardId("KS"), false, start},
      {"onto the Deck holder goes back to the end of the Deck pile (the undo of its only card)", CardId("9S"), -100,
       true, "deck: 2c 3H 9S; fh: AH; t0: KS; t1: qd JC TH"},
      {"an unknown card", 99, -105, false, start},
      {"a holder as the moved card", -105, -106, false, start},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data data = MakeData(start);
    EXPECT_EQ(data.Move(c.from, c.to), c.moved);
    // Compared for refused moves too, which must leave the table as it was.
    EXPECT_EQ(DescribePosition(data), c.after);
  }
}

TEST(DataMove, MovedCardsAreCopies) {
  Data data = MakeData("t0: KS; t1: QH");
  // A card pointer kept from before a move refers to the old object and no longer to the table, so
  // the card has to be looked up again by id.
  CardPtr before = data.IdAnalizator(CardId("QH")).card;
  ASSERT_TRUE(data.Move(CardId("QH"), CardId("KS")));
  CardPtr after = data.IdAnalizator(CardId("QH")).card;
  EXPECT_NE(before, after);
  before->isOpened = false;
  EXPECT_TRUE(after->isOpened);
}

TEST(DataChanges, FaceStatesAndPlacesWithinAPile) {
  Data data = MakeData("deck: 2c 3c 4c; t0: ks QH");
  data.TurnCard(CardId("KS"));
  data.TurnCard(99);  // nothing
  EXPECT_TRUE(data.SetOpenCard(CardId("QH"), false));
  EXPECT_FALSE(data.SetOpenCard(99, true));
  // The Deck goes from 2c 3c 4c to 3c 4c 2c, and the next call brings 4c to the front, giving 4c
  // 3c 2c.
  EXPECT_TRUE(data.MoveToEndList(CardId("2C")));
  EXPECT_TRUE(data.MoveToHomeList(CardId("4C")));
  EXPECT_FALSE(data.MoveToEndList(-105));
  EXPECT_EQ(DescribePosition(data), "deck: 4c 3c 2c; t0: KS qh");
}

TEST(DataChanges, ChangeTwoCardsSwapsIdentitiesAndKeepsPlaceFaceStates) {
  Data data = MakeData("deck: 2c 3H; t0: ks QH");
  // The flag is set on the Deck place that holds 2C. After the swap 2C lies in the tableau without
  // it, so score flags do not travel with a card's identity.
  data.CardAt(data.Locate(CardId("2C")))->isMovedToThron = true;
  EXPECT_TRUE(data.ChangeTwoCards(CardId("2C"), CardId("QH")));
  EXPECT_EQ(DescribePosition(data), "deck: qh 3H; t0: ks 2C");
  EXPECT_FALSE(data.CardAt(data.Locate(CardId("2C")))->isMovedToThron);
  // One of the two ids exists, so both must be looked up before anything is written, or 3H would
  // be left half changed.
  EXPECT_FALSE(data.ChangeTwoCards(CardId("3H"), 99));
  EXPECT_EQ(DescribePosition(data), "deck: qh 3H; t0: ks 2C");
}

TEST(DataDeckCycle, DrawsRecyclesAndUndoes) {
  Data single = MakeData("deck: 5d");
  EXPECT_EQ(single.GetNextDeckCard(), CardId("5D"));
  EXPECT_EQ(DescribePosition(single), "deck: 5D");  // turned where it lies
  Data empty = MakeData("t0: KS");
  EXPECT_EQ(empty.GetNextDeckCard(), Data::NULL_CARD);

  Data data = MakeData("deck: ad 2d 3d 4d 5d");
  // A draw turns the front card up and moves it to the back, so the waste builds up behind the
  // stock in the same list. Undoing a draw takes the last card back to the front, face down.
  for (int i = 0; i < 3; ++i) data.GetNextDeckCard();
  EXPECT_EQ(DescribePosition(data), "deck: 4d 5d AD 2D 3D");
  data.UndoShiftDeck();
  EXPECT_EQ(DescribePosition(data), "deck: 3d 4d 5d AD 2D");
  data.GetNextDeckCard();
  data.GetNextDeckCard();
  data.GetNextDeckCard();
  EXPECT_TRUE(data.IsDeckOneCardFinished());
  // Once the stock is used up the list is back in its first order with each card face up, so
  // turning the cards down without reordering them is enough for a new pass.
  data.ReverseDeck(false);
  EXPECT_EQ(DescribePosition(data), "deck: ad 2d 3d 4d 5d");
  EXPECT_EQ(data.GetNextDeckCard(), CardId("AD"));  // the card drawn first in the pass before
}

TEST(DataDeckCycle, PassFlags) {
  struct Case {
    const char* deck;
    bool open, oneFinished, threeFinished;
    int stock;
  };
  const Case cases[] = {
      {"", false, false, false, 0},
      {"deck: ad 2d", false, false, false, 2},
      {"deck: ad 2D", true, false, false, 1},
      {"deck: AD 2D", true, true, false, 0},  // two face-up cards: not a finished draw-three pass
      {"deck: AD 2D 3D", true, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    Data data = MakeData(c.deck);
    EXPECT_EQ(data.IsDeckOpen(), c.open);
    EXPECT_EQ(data.IsDeckOneCardFinished(), c.oneFinished);
    EXPECT_EQ(data.IsDeckThreeCardsFinished(), c.threeFinished);
    EXPECT_EQ(data.StockCount(), c.stock);
  }
}

TEST(DataRestart, GivesBackTheDealAndKeepsTheDealtPiles) {
  Data data{Utils(9)};
  std::string dealt = DescribePosition(data);
  std::vector<int> startingIds = data.GetStartingCardsId();
  int top0 = data.Holder()[Data::COMMUNITY_MIN_INDEX].element.back()->id;
  int top6 = data.Holder()[Data::COMMUNITY_MAX_INDEX].element.back()->id;
  // Ids are read before the changes because the moved card ends up in pile 0. The steps disturb
  // places, faces, a score flag and the Deck, so Restart has something of each kind to put back.
  data.Move(top6, top0);
  data.TurnCard(data.Holder()[Data::COMMUNITY_MAX_INDEX].element.back()->id);
  data.CardAt(data.Locate(top6))->isMovedToCommunity = true;
  data.GetNextDeckCard();
  EXPECT_NE(DescribePosition(data), dealt);
  // The live pile now has 6 cards, while GetCommunity still gives the 7 dealt.
  EXPECT_EQ(data.GetCommunity()[6].Element().size(), 7u);  // the piles as dealt
  EXPECT_EQ(data.GetStartingCardsId(), startingIds);
  data.Restart();
  EXPECT_EQ(DescribePosition(data), dealt);
  EXPECT_FALSE(data.CardAt(data.Locate(top6))->isMovedToCommunity);
  // The last tableau pile has index 11, so 12 is the first index out of range.
  EXPECT_THROW(data.GetCountElementsInHolder(12), std::out_of_range);
}

TEST(DataRestart, CopyTreatsThePresentTableAsItsDeal) {
  Data data = MakeData("deck: 2c; t0: KS; t1: QH");
  data.Move(CardId("QH"), CardId("KS"));
  Data copy = data.Copy();
  copy.Move(CardId("QH"), -107);
  // Restart on the copy returns to the table as it was when copied, with QH on KS, and not to the
  // deal of the original, where QH lay in pile 1.
  copy.Restart();
  EXPECT_EQ(DescribePosition(copy), "deck: 2c; t0: KS QH");
  EXPECT_EQ(DescribePosition(data), "deck: 2c; t0: KS QH");
}

}  // namespace
}  // namespace solitaire
