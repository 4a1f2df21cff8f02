// Move rules read through the layout of a table state: drops, the card beneath, places for a tapped
// card and the solver's progress places.

#include "engine/Logic.h"
#include "tests/engine/PositionText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace solitaire {
namespace {

using test::CardId;
using test::MakeData;

struct Table {
  explicit Table(const char* position, std::uint64_t seed = 1)
      : data(std::make_shared<Data>(MakeData(position))), logic(data, seed) {}
  std::shared_ptr<Data> data;
  Logic logic;
};

int Id(const char* card) { return CardId(card); }

std::vector<int> Sorted(std::vector<int> ids) {
  std::sort(ids.begin(), ids.end());
  return ids;
}

TEST(LogicDrop, CanAttach) {
  Table table(
      "deck: 9s AS; fh: AH 2H; fd: AD 2D 3D 4D 5D 6D;"
      "t0: qd KH QC; t2: 6H; t3: 5C; t4: 3H 2C; t5: 7D; t6: 8s");
  struct Case {
    const char* name;
    int from, to;
    bool allowed;
  };
  const Case cases[] = {
      {"a king with a card on it onto an empty tableau pile", Id("KH"), -106, true},
      {"a queen onto an empty tableau pile", Id("QC"), -106, false},
      {"an ace onto the empty foundation of its suit", Id("AS"), -104, true},
      {"an ace onto the empty foundation of another suit", Id("AS"), -103, false},
      {"a black 5 onto a red 6 on a foundation", Id("5C"), Id("6D"), false},
      {"a black 5 onto a red 6 topping a tableau pile", Id("5C"), Id("6H"), true},
      {"the next card of the suit onto a foundation", Id("7D"), Id("6D"), true},
      {"a card with a card on it onto a foundation card", Id("3H"), Id("2H"), false},
      {"the same colour on the tableau", Id("5C"), Id("6D"), false},
      {"two ranks apart", Id("QC"), Id("2C"), false},
      {"onto a face-down tableau card (the view offers only tops)", Id("7D"), Id("8S"), true},
      {"a holder as the dragged object", -105, -106, false},
      {"an id nobody knows", 99, -106, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(table.logic.CanAttach(c.from, c.to), c.allowed);
  }
  EXPECT_TRUE(table.logic.CanPutCardToCommunityBase(Id("KH"), -106));
  EXPECT_FALSE(table.logic.CanPutCardToThronBase(Id("KH"), -106));
  EXPECT_TRUE(table.logic.CanPutCardToThronBase(Id("AS"), -104));
  EXPECT_TRUE(table.logic.CanPutCardToCommunityCards(Id("5C"), Id("6H")));
  EXPECT_TRUE(table.logic.CanPutCardToThronCards(Id("7D"), Id("6D")));
  EXPECT_FALSE(table.logic.CanPutCardToThronCards(Id("5C"), Id("6H")));
}

TEST(LogicDrop, ShouldOpenDownCardNamesTheCardBeneath) {
  Table table("deck: 9s 4H 5S; t0: qd KH QC; t2: 6H");
  struct Case {
    const char* name;
    int id, beneath;
  };
  const Case cases[] = {
      {"on a face-up card", Id("QC"), Id("KH")},
      {"on a face-down card", Id("KH"), Id("QD")},
      {"on a tableau holder", Id("6H"), -1},
      {"the first waste card lies on the waste holder, not on the stock", Id("4H"), -1},
      {"the waste top", Id("5S"), Id("4H")},
      {"a holder", -105, -1},
      {"unknown", 99, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(table.logic.ShouldOpenDownCard(c.id), c.beneath);
  }
}

TEST(LogicPlaces, FindAllPlacesGivesOneKindOfPlace) {
  struct Case {
    const char* name;
    const char* position;
    int id;
    std::vector<int> places;
  };
  const Case cases[] = {
      {"an ace to its foundation holder", "deck: 9s AS; t0: 2H", Id("AS"), {-104}},
      {"an ace already on a foundation", "fs: AS; t0: 2H", Id("AS"), {}},
      {"a foundation before the tableau", "fc: AC; t0: 3D; t1: 2C", Id("2C"), {Id("AC")}},
      {"a card with a card on it skips the foundations", "fh: AH 2H; t0: 4S; t1: 3H 2C", Id("3H"), {Id("4S")}},
      {"a king to the first empty pile", "t0: 9c; t2: 9d; t4: KS", Id("KS"), {-106}},
      {"no empty pile for a king", "t0: 9c; t1: 9d; t2: 9h; t3: 9s; t4: 8c; t5: 8d; t6: KS", Id("KS"), {}},
      {"every tableau top one higher of the other colour", "t0: 8H; t1: 8D; t2: 8S; t3: 7C", Id("7C"), {Id("8H"), Id("8D")}},
      {"nowhere", "t0: 8C; t1: 4S", Id("4S"), {}},
      {"a holder", "t0: 8C", -105, {}},
      {"the stock holder", "deck: 9s", -100, {}},
      {"unknown", "t0: 8C", 99, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table table(c.position);
    EXPECT_EQ(Sorted(table.logic.FindAllPlaces(c.id)), Sorted(c.places));
    EXPECT_EQ(Sorted(table.logic.FindUserPlace(c.id)), Sorted(c.places));
  }
  Table twoEmpty("t0: 9c; t2: 9d; t4: KS");  // piles 1, 3, 5 and 6 empty
  EXPECT_EQ(twoEmpty.logic.GetBetterPlace(Id("KS")), -106);
  Table spade("deck: 9s AS; t0: 2H");
  EXPECT_EQ(spade.logic.GetBetterPlace(Id("AS")), -104);
}

TEST(LogicPlaces, GetBetterPlaceChoosesAtRandomAmongTargets) {
  Table table("t0: 8H; t1: 8D; t2: 7C; t3: 4S");
  std::set<int> chosen;
  for (int i = 0; i < 40; ++i) chosen.insert(table.logic.GetBetterPlace(Id("7C")));
  EXPECT_EQ(chosen, (std::set<int>{Id("8H"), Id("8D")}));
  EXPECT_TRUE(table.logic.HasBetterPlace(Id("7C")));
  EXPECT_FALSE(table.logic.HasBetterPlace(Id("4S")));
  EXPECT_EQ(table.logic.GetBetterPlace(Id("4S")), -1);
}

TEST(LogicPlaces, FindSolverPlaceOffersOnlyProgress) {
  struct Case {
    const char* name;
    const char* position;
    const char* card;
    std::vector<int> places;
  };
  const Case cases[] = {
      {"waste top to a foundation card", "deck: 9s 5C; fc: AC 2C 3C 4C; t0: 6H", "5C", {Id("4C")}},
      {"waste top onto the tableau", "deck: 9s 5C; t0: 6H; t1: 6D", "5C", {Id("6H"), Id("6D")}},
      {"tableau top on a face-up card to a foundation", "fc: AC 2C 3C 4C; t0: 6H 5C", "5C", {Id("4C")}},
      {"a card on a face-up card stays on the tableau", "t0: 6H 5C; t1: 6D", "5C", {}},
      {"a card inside a face-up run goes nowhere", "t0: 8d 7S 6H 5C; t1: 7C; fh: AH 2H 3H 4H 5H", "6H", {}},
      {"a card uncovering a face-down card", "t0: 9s 5C; t1: 6D", "5C", {Id("6D")}},
      {"a bottom card emptying its pile", "t0: 5C; t1: 6D", "5C", {Id("6D")}},
      {"a king at the bottom of a pile stays", "t0: KS", "KS", {}},
      {"a king on a face-down card to the first empty pile", "t0: 9s KS; t1: 9d", "KS", {-107}},
      {"a king alone in the Deck pile to an empty pile", "deck: KS; t0: 9d", "KS", {-106}},
      {"an ace on the tableau to its foundation", "t0: 9s AH", "AH", {-101}},
      {"a foundation card goes nowhere", "fh: AH 2H; t0: 3S", "2H", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table table(c.position);
    EXPECT_EQ(Sorted(table.logic.FindSolverPlace(Id(c.card))), Sorted(c.places));
  }
}

TEST(LogicPlaces, AnAttachedLayoutIsReadInsteadOfTheTableState) {
  Table table("t0: 8H; t1: 7C");
  Data other = MakeData("t0: 8S; t1: 7C");
  DataLayout otherLayout(&other);
  EXPECT_TRUE(table.logic.CanAttach(Id("7C"), Id("8H")));
  table.logic.SetLayout(&otherLayout);
  EXPECT_FALSE(table.logic.CanAttach(Id("7C"), Id("8H")));  // 8H is not in the attached layout
  EXPECT_TRUE(table.logic.FindAllPlaces(Id("7C")).empty());
  table.logic.SetLayout(nullptr);
  EXPECT_TRUE(table.logic.CanAttach(Id("7C"), Id("8H")));
}

}  // namespace
}  // namespace solitaire
