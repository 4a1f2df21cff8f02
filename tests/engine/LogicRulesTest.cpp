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

// The seed is fixed unless a test passes another, so the random pick in GetBetterPlace repeats
// from run to run.
struct Table {
  explicit Table(const char* position, std::uint64_t seed = 1)
      : data(std::make_shared<Data>(MakeData(position))), logic(data, seed) {}
  std::shared_ptr<Data> data;
  Logic logic;
};

int Id(const char* card) { return CardId(card); }

// Sorting makes the order of places irrelevant, while a missing, extra or repeated place still
// shows in the comparison.
std::vector<int> Sorted(std::vector<int> ids) {
  std::sort(ids.begin(), ids.end());
  return ids;
}

// The drop rule, one table per kind of target. In each table the first case is a legal drop and every
// other case changes exactly one thing about it, so it is refused by the one test of the rule that it
// names. Cases that name the same position share it.
struct DropCase {
  const char* name;
  const char* position;
  const char* from;  // a card, or a holder by its id ("-108")
  const char* to;
  bool allowed;
};

// Card text cannot start with a minus sign, so the first character is enough to tell the two
// apart: "-108" becomes the number -108, while "5C" goes through the card parser.
int IdOf(const char* object) { return object[0] == '-' ? std::stoi(object) : Id(object); }

void ExpectDrops(const DropCase* begin, const DropCase* end) {
  for (const DropCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->name);
    Table table(c->position);
    EXPECT_EQ(table.logic.CanAttach(IdOf(c->from), IdOf(c->to)), c->allowed);
  }
}

// A red 6 topping a tableau pile, and black and red cards around it.
constexpr const char* kRedSix = "t0: 8s 6H; t1: 5C; t2: 4C; t3: 7C; t4: 6C; t5: 5D; t6: 9s 3S";

// The legal drop fits by 5 + 1 = 6 and black on red. In the foundation case 5C still fits 6H in
// rank and colour, so only the place of 6H causes the refusal.
TEST(LogicDrop, OntoATableauCardOnlyTheNextLowerRankOfTheOtherColour) {
  const DropCase cases[] = {
      {"a black 5 onto a red 6 topping a tableau pile", kRedSix, "5C", "6H", true},
      {"two ranks lower (a black 4)", kRedSix, "4C", "6H", false},
      {"one rank higher (a black 7)", kRedSix, "7C", "6H", false},
      {"the same rank (a black 6)", kRedSix, "6C", "6H", false},
      {"the same colour (a red 5)", kRedSix, "5D", "6H", false},
      {"the red 6 on a foundation instead of the tableau", "fh: AH 2H 3H 4H 5H 6H; t1: 5C", "5C", "6H", false},
      {"a black 5 carrying a red 4", "t0: 8s 6H; t1: 5C 4D", "5C", "6H", true},
      {"from the waste top", "deck: 9s 5C; t0: 8s 6H", "5C", "6H", true},
      // Where the dragged card lies is the table's to judge: it lets only tops be picked up.
      {"a waste card under the top (the table offers only the top)", "deck: 9s 5C 4H; t0: 8s 6H", "5C", "6H", true},
      {"a foundation card under the top (the table offers only the top)", "fh: AH 2H 3H; t0: 3S", "2H", "3S", true},
      {"onto a face-down tableau card (the table offers only tops)", "t0: 6h; t1: 5C", "5C", "6H", true},
  };
  ExpectDrops(std::begin(cases), std::end(cases));
}

// The diamonds foundation up to the 6. A lower card of its suit, or one of the same rank, cannot be
// anywhere else: every lower diamond lies beneath the 6, so "too low" and "equal" have no case here.
constexpr const char* kDiamondsToSix = "fd: AD 2D 3D 4D 5D 6D; t0: 7D; t1: 8D; t2: 7H; t3: 7C; t4: 9s 7S 6H";

// A foundation takes one card at a time, so 7D with 6S on it is refused although 6D is waiting for
// it. A buried waste card is refused too: 7D under 5S fails here, while the tableau rule above
// lets 5C under 4H through.
TEST(LogicDrop, OntoAFoundationCardOnlyTheNextRankOfItsSuitAlone) {
  const DropCase cases[] = {
      {"the next diamond onto the diamonds foundation", kDiamondsToSix, "7D", "6D", true},
      {"two ranks higher (the 8 of diamonds)", kDiamondsToSix, "8D", "6D", false},
      {"another suit of the same colour (the 7 of hearts)", kDiamondsToSix, "7H", "6D", false},
      {"another suit of the other colour (the 7 of clubs)", kDiamondsToSix, "7C", "6D", false},
      {"the 7 of diamonds carrying a card (a run)", "fd: AD 2D 3D 4D 5D 6D; t0: 7D 6S", "7D", "6D", false},
      {"the 6 of diamonds in the tableau instead of a foundation", "t0: 6D; t1: 7D", "7D", "6D", false},
      {"from the waste top", "deck: 9s 7D; fd: AD 2D 3D 4D 5D 6D", "7D", "6D", true},
      {"a waste card under the top", "deck: 9s 7D 5S; fd: AD 2D 3D 4D 5D 6D", "7D", "6D", false},
  };
  ExpectDrops(std::begin(cases), std::end(cases));
}

constexpr const char* kAces = "deck: 9s 2D; t0: AD; t1: 9c KS";

// The refused cards go to the empty foundation of their own suit, 2D to -102 and KS to -104, so
// only their rank can be the reason. The wrong holders are tried with AD, which leaves only the
// suit.
TEST(LogicDrop, OntoAnEmptyFoundationOnlyTheAceOfItsSuit) {
  const DropCase cases[] = {
      {"the ace of diamonds onto the empty diamonds foundation", kAces, "AD", "-102", true},
      {"onto the empty clubs foundation", kAces, "AD", "-103", false},
      {"onto the empty hearts foundation (the same colour)", kAces, "AD", "-101", false},
      {"the 2 of diamonds (not an ace)", kAces, "2D", "-102", false},
      {"a king (not an ace)", kAces, "KS", "-104", false},
  };
  ExpectDrops(std::begin(cases), std::end(cases));
}

// Tableau piles 3 to 6 are empty; pile 2 holds a face-down card.
constexpr const char* kEmptyPiles = "t0: qd KH QC; t1: QS; t2: 9s";

// Holder ids count down from -105, so -108 is pile 3, which is empty, and -107 is pile 2, which
// holds 9s. A king may bring its run along, unlike a card going to a foundation.
TEST(LogicDrop, OntoAnEmptyTableauPileOnlyAKing) {
  const DropCase cases[] = {
      {"a king carrying a queen onto an empty tableau pile", kEmptyPiles, "KH", "-108", true},
      {"a queen (not a king)", kEmptyPiles, "QS", "-108", false},
      {"onto a tableau holder with a card on it", kEmptyPiles, "KH", "-107", false},
      {"onto an empty foundation", kEmptyPiles, "KH", "-101", false},
  };
  ExpectDrops(std::begin(cases), std::end(cases));
}

// Each rule is asked about a drop it allows, and then a sibling rule must refuse the same drop.
// The table keeps pile 1 and the spades foundation empty for the two rules that take a holder as
// target.
TEST(LogicDrop, EachOfTheFourRulesAnswersForItsOwnKindOfTarget) {
  Table table("deck: 9s AS; fd: AD 2D 3D 4D 5D 6D; t0: qd KH QC; t2: 6H; t3: 5C; t5: 7D");
  EXPECT_TRUE(table.logic.CanPutCardToCommunityBase(Id("KH"), -106));
  EXPECT_FALSE(table.logic.CanPutCardToThronBase(Id("KH"), -106));
  EXPECT_TRUE(table.logic.CanPutCardToThronBase(Id("AS"), -104));
  EXPECT_FALSE(table.logic.CanPutCardToCommunityBase(Id("AS"), -104));
  EXPECT_TRUE(table.logic.CanPutCardToCommunityCards(Id("5C"), Id("6H")));
  EXPECT_FALSE(table.logic.CanPutCardToThronCards(Id("5C"), Id("6H")));
  EXPECT_TRUE(table.logic.CanPutCardToThronCards(Id("7D"), Id("6D")));
  EXPECT_FALSE(table.logic.CanPutCardToCommunityCards(Id("7D"), Id("6D")));
  EXPECT_FALSE(table.logic.CanAttach(-105, -106)) << "a holder is never dragged";
  // Card ids run from 1 to 52 and holder ids from -100 to -111, so 99 names nothing and must give
  // false on either side.
  EXPECT_FALSE(table.logic.CanAttach(99, -106)) << "an id nobody knows";
  EXPECT_FALSE(table.logic.CanAttach(Id("KH"), 99));
}

// The card beneath is named whether it is face up or not: QC gives KH, which is already open, so a
// result other than -1 does not mean there is a card to turn. In the waste the step down stops at
// the stock: 4H directly follows 9s in the list, yet the answer is -1.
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

// The first kind of place that fits gives the whole answer: 2C could go onto both AC and 3D, but
// only AC is returned. 3H carries 2C, so 2H on the foundation is passed over for 4S. For 7C both
// fitting tops come back together, while 8S has the same colour.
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
      {"every tableau top one higher of the other colour",
       "t0: 8H; t1: 8D; t2: 8S; t3: 7C",
       Id("7C"),
       {Id("8H"), Id("8D")}},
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
  // All forty calls go to one Logic, because a new table each time would start again from the same
  // seed and repeat its first pick. With an even choice, missing one of two targets has a chance
  // of 2 in 2^40.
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
  // Progress here means reaching a foundation, leaving the waste, uncovering a face-down card or
  // emptying a pile. So 5C does not cross from 6H to 6D, but it does go there from 9s.
  // FindAllPlaces sends a lone king from pile 4 to pile 1; here a lone king stays, since it would
  // only swap one empty pile for another.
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

// Both questions must follow the attached layout: there 7C meets 8S, of its own colour, so it has
// no place. Passing nullptr brings back the table's own state, which attaching has not changed.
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
