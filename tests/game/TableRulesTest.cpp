// The drop rules on the real table: deals laid out so that the cards each case needs are where it
// needs them, cards dragged through the driver like a finger. Every refused drop changes one thing
// about a legal drop made on the same table (the legal one is made too), so it fails for the rule it
// names; the engine's rule is asked on the live table as well, and must agree with what the drop did.
#include <set>

#include "engine/CalendarParser.h"
#include "settings/TextAsset.h"
#include "tests/commands/DealText.h"
#include "tests/game/TableFixture.h"

namespace solitaire::test {
namespace {

using testsupport::DumpState;

// `text` in DealText's form with every card it leaves out appended to the stock, in suit and rank
// order: the named cards are where the cases need them, the rest is filler.
std::string FullDeal(const std::string& text) {
  std::set<std::string> named;
  std::istringstream words(text);
  for (std::string word; words >> word;)
    if (word.size() == 2) named.insert(word);
  std::string full = text;
  if (full.find(';') == std::string::npos) full += " ;";
  for (char suit : std::string("DHCS"))
    for (char rank : std::string("A23456789TJQK")) {
      std::string card{rank, suit};
      if (!named.count(card)) full += " " + card;
    }
  return full;
}

// The table scene dealt one given deal, in draw one or draw three, at rest.
class RulesTable {
 public:
  RulesTable(const std::string& name, const std::string& dealText, bool drawOne)
      : table(FreshDir(name)), deal(FullDeal(dealText)) {
    table.Run("settle");
    // A deal list of this one deal, without a solution, and a new game from it.
    auto list = std::make_shared<TextAsset>(TextAsset{"deals", CalendarParser::DeckFormat(deal.Cards()) + "\r\n\r\n"});
    GameSettings& settings = table.Settings();
    settings.textAssetOneCard = list;
    settings.textAssetThreeCards = list;
    settings.isOneCardSet = drawOne;
    table.Continue().ClearAllDataCard(true);
    table.Manager().OnNewGamePressed();
    table.Run("settle");
  }

  int Id(const std::string& object) const { return object[0] == '-' ? std::stoi(object) : deal.Id(object); }
  CardItem& Card(const std::string& name) { return *table.View().getCardById(Id(name)); }

  // Drags `from` onto `to` and checks that it moved there (and counts as one step) or that nothing on
  // the table changed, and that the engine's rule on the live table says the same.
  void Drop(const std::string& from, const std::string& to, bool moves) {
    EXPECT_EQ(table.Manager().GetSolitaire()->CanAttach(Id(from), Id(to)), moves) << "the engine's rule";
    DropAndCheck(from, to, moves);
  }

  // The same for a card the table must not let go of although the rule, which does not judge where the
  // dragged card lies, would take it there.
  void DropNotTop(const std::string& from, const std::string& to) {
    EXPECT_TRUE(table.Manager().GetSolitaire()->CanAttach(Id(from), Id(to))) << "the rule alone would allow it";
    DropAndCheck(from, to, false);
  }

  void Draw() {
    table.Run("tap-card -100");
    table.Run("settle");
  }

  TableSession table;
  DealText deal;

 private:
  void DropAndCheck(const std::string& from, const std::string& to, bool moves) {
    DumpState before = table.TableState();
    table.Run("drag-card " + std::to_string(Id(from)) + " " + std::to_string(Id(to)));
    table.Run("settle");
    DumpState after = table.TableState();
    ASSERT_EQ(TableSession::Disagreement(after), "");
    if (moves) {
      EXPECT_EQ(Card(from).parentCard->Id, Id(to)) << "the card lies on the target";
      EXPECT_EQ(after.undoDepth, before.undoDepth + 1);
    } else {
      EXPECT_EQ(after.view, before.view) << "nothing moved";
      EXPECT_EQ(after.undoDepth, before.undoDepth) << "nothing recorded";
    }
    EXPECT_TRUE(LiesAt(Card(from).GetNode().LocalPosition(), table.View().GetOffset(Card(from).parentCard)))
        << "the card rests in its place";
  }
};

// A drop is offered to every foundation and tableau top near where the card is let go (within 1.5 pile
// widths, nearest first; the dragged card trails the finger a little), so each target's neighbours
// must refuse the card for the drop to show the target's rule: the fixtures are dealt that way.
//
// Draw one. Tops: AD, 6H, KC (9H under it), 2D, 2S, 9D, TD; the stock draws QC 3D 2H 2C AS 4C 7C 6C 5D 5C
// first.
constexpr const char* kDrawOneDeal =
    "AD | 9C 6H | 8C 9H KC | 3C 3H 4S 2D | TC TH JC JH 2S | QH JS TS 9S 8S 9D | 7S 6S 5S 4D 3S 4H TD ;"
    " QC 3D 2H 2C AS 4C 7C 6C 5D 5C";

struct Step {
  const char* name;
  const char* from;
  const char* to;
  bool moves;
  bool drawFirst = false;  // tap the stock first: `from` is the card it turns up
};

TEST(TableRules, EachWayADropCanBeWrongIsRefusedOnTheTableAndItsLegalTwinIsMade) {
  RulesTable t("rules-draw-one", kDrawOneDeal, true);
  ASSERT_EQ(TableSession::Disagreement(t.table.TableState()), "");
  const Step steps[] = {
      // The foundation's rule needs the card beneath to lie on a foundation (the ace is still dealt).
      {"the next card of the suit onto its ace lying in the tableau", "2D", "AD", false},
      // Empty foundations: the ace of the holder's suit only.
      {"an ace onto the empty foundation of another suit", "AD", "-104", false},
      {"a non-ace onto the empty foundation of its suit", "2D", "-102", false},
      {"the ace onto the empty foundation of its suit", "AD", "-102", true},
      // Empty tableau piles (the ace's pile is empty now): a king only.
      {"a queen onto an empty tableau pile", "QC", "-105", false, true},
      {"a king onto an empty foundation", "KC", "-104", false},
      {"a king onto an empty tableau pile", "KC", "-105", true},
      // Onto a foundation card: the next rank of its suit, alone.
      {"two ranks higher onto a foundation card", "3D", "AD", false, true},
      {"another suit of the same colour onto a foundation card", "2H", "AD", false, true},
      {"another suit of the other colour onto a foundation card", "2C", "AD", false, true},
      {"a black ace onto a red 2 topping a tableau pile", "AS", "2D", true, true},
      {"a run onto a foundation (the 2 carrying the ace)", "2D", "AD", false},
      {"the ace from the tableau to its foundation", "AS", "-104", true},
      {"the next card of the suit onto a foundation card", "2D", "AD", true},
      {"a black ace onto the red 2 lying on a foundation", "AS", "2D", false},
      // Onto a tableau card: one rank lower, the other colour.
      {"two ranks lower onto a tableau card", "4C", "6H", false, true},
      {"one rank higher onto a tableau card", "7C", "6H", false, true},
      {"the same rank onto a tableau card", "6C", "6H", false, true},
      {"the same colour onto a tableau card", "5D", "6H", false, true},
      {"one rank lower of the other colour onto a tableau card", "5C", "6H", true, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.drawFirst) {
      t.Draw();
      ASSERT_EQ(&t.Card(step.from), t.Card("-300").getChildestCard()) << "the stock turned up the card";
    }
    t.Drop(step.from, step.to, step.moves);
  }
  {
    // The cards of a foundation lie on one another: a press on the ace takes the 2, which fits nowhere.
    SCOPED_TRACE("a foundation card under the top (the ace under the 2 onto a black 2)");
    t.DropNotTop("AD", "2S");
  }
}

// Draw three: the stock turns up JD 4H 9D, the 9 on top. Tops: 5C, TC, 7S; 6D lies face down under TC.
constexpr const char* kDrawThreeDeal =
    "5C | 6D TC | 8C 8H 7S | 3C 3H 4S 2D | TH JC JH 2S AD | QH JS TS 9S 8S 9C | 7D 6S 5S 4D 3S 4C TD ;"
    " JD 4H 9D";

TEST(TableRules, OnlyTheTopOfTheWasteAndFaceUpCardsAreTakenFromTheirPlaces) {
  RulesTable t("rules-draw-three", kDrawThreeDeal, false);
  ASSERT_EQ(TableSession::Disagreement(t.table.TableState()), "");
  t.Draw();
  ASSERT_EQ(t.Card("9D").parentCard, &t.Card("4H"));
  ASSERT_EQ(t.Card("4H").parentCard, &t.Card("JD"));
  {
    SCOPED_TRACE("a waste card under the top onto a card the rule allows");
    t.DropNotTop("4H", "5C");
  }
  {
    SCOPED_TRACE("a face-down tableau card onto a card the rule allows");
    t.DropNotTop("6D", "7S");
  }
  {
    SCOPED_TRACE("the top of the waste");
    t.Drop("9D", "TC", true);
  }
  {
    SCOPED_TRACE("the card under it, now the top");
    t.Drop("4H", "5C", true);
  }
}

}  // namespace
}  // namespace solitaire::test
