// The layout read from a table state: the Deck pile shown as stock and waste, chains and tops.

#include "engine/DataLayout.h"
#include "tests/engine/PositionText.h"

#include <gtest/gtest.h>

namespace solitaire {
namespace {

using test::CardId;
using test::MakeData;

// Checks that DataLayout presents the single Deck list as two piles, a stock of its face-down
// cards and a waste of its face-up ones, and links the cards of a pile by parent and child ids.
// The tables come from short texts in which lower case means face down and upper case face up.
// Holders have negative ids: -100 for the stock, -300 for the waste, foundations from -101 and
// tableau piles from -105.
TEST(DataLayout, ShowsTheTableAsTheViewDoes) {
  Data data = MakeData("deck: 2c 3c 4H 5S; fh: AH; t0: ks QH");
  DataLayout layout(&data);
  struct Case {
    const char* name;
    int id;
    bool root;
    HolderKind kind;
    int rootId, parent, child;
  };
  // A pile is a chain: the holder's child is the bottom card, that card's parent is the holder,
  // and -1 ends the chain. The stock stops at 3C although 4H follows in the same list, because 4H
  // is face up and starts the waste.
  const Case cases[] = {
      {"stock holder", -100, true, HolderKind::Stock, -100, -1, CardId("2C")},
      {"waste holder", -300, true, HolderKind::Waste, -300, -1, CardId("4H")},
      {"first stock card", CardId("2C"), false, HolderKind::Stock, -100, -100, CardId("3C")},
      {"last stock card has nothing on it", CardId("3C"), false, HolderKind::Stock, -100, CardId("2C"), -1},
      {"first waste card lies on the waste holder", CardId("4H"), false, HolderKind::Waste, -300, -300, CardId("5S")},
      {"waste top", CardId("5S"), false, HolderKind::Waste, -300, CardId("4H"), -1},
      {"foundation holder", -101, true, HolderKind::Foundation, -101, -1, CardId("AH")},
      {"foundation card", CardId("AH"), false, HolderKind::Foundation, -101, -101, -1},
      {"tableau bottom", CardId("KS"), false, HolderKind::Tableau, -105, -105, CardId("QH")},
      {"tableau top", CardId("QH"), false, HolderKind::Tableau, -105, CardId("KS"), -1},
      {"empty tableau holder", -106, true, HolderKind::Tableau, -106, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LayoutObject object;
    ASSERT_TRUE(layout.Find(c.id, object));
    EXPECT_EQ(object.id, c.id);
    EXPECT_EQ(object.isRoot, c.root);
    EXPECT_EQ(object.pileKind, c.kind);
    EXPECT_EQ(object.rootId, c.rootId);
    EXPECT_EQ(object.parentId, c.parent);
    EXPECT_EQ(object.childId, c.child);
    if (c.root) {
      EXPECT_EQ(object.rank, -1);
    }
  }
  LayoutObject queen;
  ASSERT_TRUE(layout.Find(CardId("QH"), queen));
  EXPECT_EQ(queen.rank, 12);
  EXPECT_EQ(queen.suit, 1);
  EXPECT_TRUE(queen.isOpened);
  LayoutObject none;
  EXPECT_FALSE(layout.Find(99, none));
  // The seventh tableau holder is -111, so -112 is just past the last one and as unknown as 99.
  EXPECT_FALSE(layout.Find(-112, none));
}

TEST(DataLayout, TopsCountsAndPiles) {
  Data data = MakeData("deck: 2c 3c 4H 5S; t0: ks QH");
  DataLayout layout(&data);
  struct Case {
    int holder, top, count;
  };
  // Top of an empty pile gives the holder's own id, while -1 means that the id names no holder.
  const Case cases[] = {{-100, CardId("3C"), 2}, {-300, CardId("5S"), 2}, {-105, CardId("QH"), 2},
                        {-106, -106, 0},         {-101, -101, 0},         {7, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.holder);
    EXPECT_EQ(layout.Top(c.holder), c.top);
    EXPECT_EQ(layout.Count(c.holder), c.count);
  }
  // The leftover 1 shows that Pile replaces the contents of the list and does not append to it.
  std::vector<int> pile = {1};
  layout.Pile(-300, pile);
  EXPECT_EQ(pile, (std::vector<int>{CardId("4H"), CardId("5S")}));
  layout.Pile(-100, pile);
  EXPECT_EQ(pile, (std::vector<int>{CardId("2C"), CardId("3C")}));
  layout.Pile(99, pile);
  EXPECT_TRUE(pile.empty());

  Data drawnOut = MakeData("deck: 2C 3C");  // a finished pass: empty stock, waste top 3C
  DataLayout finished(&drawnOut);
  EXPECT_EQ(finished.Top(-100), -100);
  EXPECT_EQ(finished.Top(-300), CardId("3C"));
}

TEST(DataLayout, SeesChangesAtOnce) {
  Data data = MakeData("deck: 2c 3c");
  DataLayout layout(&data);
  EXPECT_EQ(layout.Top(-300), -300);
  // The draw turns 2c up and puts it behind 3c, so the Deck list reads 3c 2C. The layout was made
  // before the draw, so it must read the live table and not a copy taken at construction.
  data.GetNextDeckCard();
  EXPECT_EQ(layout.Top(-300), CardId("2C"));
  EXPECT_EQ(layout.Count(-100), 1);
}

}  // namespace
}  // namespace solitaire
