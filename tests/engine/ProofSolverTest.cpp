// The complete search: its safe-move rule, the draw-three reach of the talon, the canonical key, small
// positions proved lost and won, and its answers to bad positions and to its budgets.

#include "engine/ProofSolver.h"
#include "tests/engine/PositionText.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace solitaire {
namespace {

using Verdict = ProofSolver::Verdict;
using State = ContractCommand::State;

int Card(int rank, int suit) { return 13 * suit + rank - 1; }

Data::HolderArray Table(std::string_view text) { return test::ParsePositionRestHome(text); }

bool IsRed(const solitaire::Card& card) { return card.suit <= 1; }

// Replays steps on the engine's table, checking each move by the rules, and counts the cards home.
int ReplayHome(const Data::HolderArray& start, const std::vector<ContractCommand>& steps, bool one) {
  Data data(start);
  for (const ContractCommand& step : steps) {
    SCOPED_TRACE(step.ToString());
    switch (step.action) {
      case State::Move: {
        IdResult from = data.IdAnalizator(step.idFrom);
        IdResult to = data.IdAnalizator(step.idTo);
        EXPECT_TRUE(from.isCard && from.card->isOpened);
        EXPECT_TRUE(to.isFind);
        if (!from.isCard || !to.isFind) return -1;
        const CardList& target = data.Holder()[static_cast<std::size_t>(to.conteinerIndex)].element;
        if (to.isInThronBase || to.isInThron) {
          EXPECT_TRUE(from.isLast);
          EXPECT_EQ(from.card->rank, static_cast<int>(target.size()) + 1);
        } else if (target.empty()) {
          EXPECT_TRUE(from.card->IsKing());
        } else {
          EXPECT_EQ(target.back()->rank, from.card->rank + 1);
          EXPECT_NE(IsRed(*target.back()), IsRed(*from.card));
          EXPECT_TRUE(target.back()->isOpened);
        }
        data.Move(step.idFrom, step.idTo);
        break;
      }
      case State::TurnCard: data.TurnCard(step.idFrom); break;
      case State::ReverseDeck:
        EXPECT_EQ(data.StockCount(), 0);
        data.ReverseDeck(false);
        break;
      default: {
        int stock = data.StockCount();
        EXPECT_EQ(step.DrawCount(), one ? 1 : std::min(stock, 3));
        for (int i = 0; i < step.DrawCount(); ++i) data.GetNextDeckCard();
      }
    }
  }
  int home = 0;
  for (int c = Data::THRON_MIN_INDEX; c <= Data::THRON_MAX_INDEX; ++c) home += data.GetCountElementsInHolder(c);
  return home;
}

ProofSolver& Solver() {
  static ProofSolver solver(std::size_t{4} << 20);
  return solver;
}

ProofSolver::Result Prove(std::string_view text, bool one, int recycles = ProofSolver::UNLIMITED_RECYCLES) {
  ProofSolver::Options options;
  options.isOneCardSet = one;
  options.recyclesLeft = recycles;
  return Solver().Solve(Table(text), options);
}

TEST(ProofSolver, SafeHomeRule) {
  struct Case {
    const char* name;
    int card;
    std::array<int, 4> home;  // diamonds, hearts, clubs, spades
    bool safe;
  };
  const Case cases[] = {
      {"an ace", Card(1, 2), {0, 0, 0, 0}, true},
      {"a two, nothing else home", Card(2, 1), {0, 1, 0, 0}, true},
      {"a red three, both black twos home", Card(3, 1), {0, 2, 2, 2}, true},
      {"a red three, one black two missing", Card(3, 1), {0, 2, 2, 1}, false},
      {"a black five, both red fours home and the other black three", Card(5, 3), {4, 4, 3, 4}, true},
      {"a black five, both red fours home but the other black suit at two", Card(5, 3), {4, 4, 2, 4}, false},
      {"a black five, one red four missing", Card(5, 3), {4, 3, 4, 4}, false},
      {"a red king, both black queens and the other red jack home", Card(13, 0), {12, 11, 12, 12}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProofSolver::IsSafeHome(c.card, c.home), c.safe);
  }
}

TEST(ProofSolver, DrawThreeReachesEveryThirdCardAndTheLastOfAPass) {
  using Reach = ProofSolver::Reach;
  struct Case {
    const char* name;
    int size, drawn;
    bool one, mayRecycle;
    std::vector<std::pair<int, bool>> tops;  // drawn count with the card on top, recycle needed
  };
  const Case cases[] = {
      {"fresh stock of 7", 7, 0, false, false, {{3, false}, {6, false}, {7, false}}},
      {"fresh stock of 7, recycles change nothing new", 7, 0, false, true, {{3, false}, {6, false}, {7, false}}},
      {"two drawn (a card was played): off by one",
       7,
       2,
       false,
       true,
       {{2, false}, {5, false}, {7, false}, {3, true}, {6, true}}},
      {"two drawn, no recycle left", 7, 2, false, false, {{2, false}, {5, false}, {7, false}}},
      {"all drawn, the waste top only without a recycle", 7, 7, false, false, {{7, false}}},
      {"all drawn, a recycle brings the thirds back", 7, 7, false, true, {{7, false}, {3, true}, {6, true}}},
      {"fewer than three cards", 2, 0, false, true, {{2, false}}},
      {"draw one: every card, the earlier ones after a recycle",
       4,
       2,
       true,
       true,
       {{2, false}, {3, false}, {4, false}, {1, true}}},
      {"empty talon", 0, 0, false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<int, bool>> tops;
    for (const Reach& reach : ProofSolver::ReachableTops(c.size, c.drawn, c.one, c.mayRecycle)) {
      tops.emplace_back(reach.drawn, reach.recycle);
    }
    EXPECT_EQ(tops, c.tops);
  }
}

TEST(ProofSolver, EqualPositionsHaveOneKeyWhateverThePileOrder) {
  ProofSolver::Options three;
  three.isOneCardSet = false;
  ProofSolver::Options one;
  auto key = [](std::string_view text, const ProofSolver::Options& options) {
    return ProofSolver::Key(ProofSolver::FromTable(Table(text)), options);
  };
  const char* base = "t0: kd QC JD; t1: KS QH; t2: KH; t3: kc QD; deck: js QS JC";
  // The same piles in other columns (the empty ones elsewhere too).
  EXPECT_EQ(key(base, three), key("t6: kd QC JD; t2: KS QH; t0: KH; t4: kc QD; deck: js QS JC", three));
  EXPECT_EQ(key(base, three), key("t1: KH; t3: kc QD; t5: kd QC JD; t6: KS QH; deck: js QS JC", three));
  // A different face state, a card in another pile: other positions.
  EXPECT_NE(key(base, three), key("t0: KD QC JD; t1: KS QH; t2: KH; t3: kc QD; deck: js QS JC", three));
  EXPECT_NE(key(base, three), key("t0: kd QC; t1: KS QH; t2: KH; t3: kc QD; t4: JD; deck: js QS JC", three));
  // The same talon in pass order (queen, jack of clubs, jack of spades) with one card drawn instead
  // of two: another position in draw three, the same in draw one without a recycle limit, where
  // every talon card can be brought up whatever was drawn.
  const char* oneDrawn = "t0: kd QC JD; t1: KS QH; t2: KH; t3: kc QD; deck: jc js QS";
  EXPECT_NE(key(base, three), key(oneDrawn, three));
  EXPECT_EQ(key(base, one), key(oneDrawn, one));
  // Draw three: the whole talon drawn reaches what a fresh pass reaches (every third card, the last).
  EXPECT_EQ(key("t0: kd QC JD; t1: KS QH; t2: KH; t3: kc QD; deck: qs jc js", three),
            key("t0: kd QC JD; t1: KS QH; t2: KH; t3: kc QD; deck: QS JC JS", three));
}

#define HEARTS_STUCK "t0: 4H; t1: 5H; t2: 6H; t3: 7H; t4: 8H; t5: 9H; t6: kh qh jh TH; "

TEST(ProofSolver, ProvesSmallPositionsLostAndWon) {
  struct Case {
    const char* name;
    const char* position;
    bool one;
    int recycles;
    Verdict verdict;
  };
  const Case cases[] = {
      // Each queen waits for its jack under the other queen; both kings of the other colour are buried.
      {"tableau deadlock", "t0: kh kd jh QC; t1: kc ks jc QH", true, -1, Verdict::NotWinnable},
      {"deadlock broken by a king taken back from its foundation", "t0: kh jh QH; t1: kc jc QC", true, -1,
       Verdict::Winnable},
      // The tableau holds the hearts from the four up, every other suit is home (kings on top, no
      // empty pile for them): only the talon can start the play.
      {"ace second in a draw-three stock: never drawn", HEARTS_STUCK "deck: 2h ah 3h", false, -1, Verdict::NotWinnable},
      {"ace second in a draw-one stock", HEARTS_STUCK "deck: 2h ah 3h", true, -1, Verdict::Winnable},
      {"waste drawn to its end, no recycle left", HEARTS_STUCK "deck: AH 2H 3H", true, 0, Verdict::NotWinnable},
      {"waste drawn to its end, one recycle left", HEARTS_STUCK "deck: AH 2H 3H", true, 1, Verdict::Winnable},
      {"the same in draw three: one turn shows the three again", HEARTS_STUCK "deck: AH 2H 3H", false, 1,
       Verdict::NotWinnable},
      {"a face-down top is turned first", "t0: kh qh; t1: jh; deck: th", false, 0, Verdict::Winnable},
      {"nothing left to play", "", true, -1, Verdict::Winnable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data::HolderArray table = Table(c.position);
    ProofSolver::Result result = Prove(c.position, c.one, c.recycles);
    EXPECT_EQ(result.verdict, c.verdict) << ProofSolver::ToString(result.verdict);
    if (result.verdict == Verdict::Winnable) {
      EXPECT_EQ(ReplayHome(table, result.steps, c.one), 52);
    }
  }
}

TEST(ProofSolver, ProvesADeadEndBeforeAnySearch) {
  struct Case {
    const char* name;
    const char* position;
    bool one;
    Verdict verdict;
    bool atOnce;  // proved lost before a single position is expanded
  };
  const Case cases[] = {
      // A tableau deadlock.
      {"each queen over the jack the other waits for, the kings under them", "t0: kh kd jh QC; t1: kc ks jc QH", true,
       Verdict::NotWinnable, true},
      // The jack of spades lies on both red queens and on the nine of spades: it can neither go onto a
      // queen nor home, though the ten of spades waits in the stock.
      {"a jack over both queens that could take it and over a lower spade",
       "t0: qh qd 9s JS; t1: KS; t2: KH; t3: KD; deck: TS QS", true, Verdict::NotWinnable, true},
      {"the same with one red queen free", "t0: qd 9s JS; t1: KS; t2: KH; t3: KD; t4: QH; deck: TS QS", true,
       Verdict::Winnable, false},
      // A card stuck in a draw-three talon: the queen of diamonds covers both black kings and waits for
      // its jack in the stock; of the three stock cards a draw of three only ever shows the third.
      {"the jack second, under a queen of hearts that can go nowhere", "t0: ks kc QD; t1: KH; t2: KD; deck: jd jh qh",
       false, Verdict::NotWinnable, true},
      {"the same in draw one: every stock card comes up", "t0: ks kc QD; t1: KH; t2: KD; deck: jd jh qh", true,
       Verdict::Winnable, false},
      {"the jack third: drawn at once", "t0: ks kc QD; t1: KH; t2: KD; deck: jh qh jd", false, Verdict::Winnable,
       false},
      // The queen of clubs shown first goes onto the king of hearts, and the jack under it comes up.
      {"the jack second, under a queen that can go", "t0: ks kc QD; t1: KH; t2: KD; t3: QH; deck: jh jd qc", false,
       Verdict::Winnable, false},
      // The jack is fourth: once the queen of clubs before it has gone, the next pass shows it third.
      {"the jack fourth, brought up by a card before it leaving",
       "t0: ks kc jh QD; t1: KH; t2: KD; deck: th 9h qc jd qh", false, Verdict::Winnable, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProofSolver::Result result = Prove(c.position, c.one);
    EXPECT_EQ(result.verdict, c.verdict) << ProofSolver::ToString(result.verdict);
    if (c.atOnce) {
      EXPECT_EQ(result.nodes, 0u);
    }
    if (result.verdict == Verdict::Winnable) {
      EXPECT_EQ(ReplayHome(Table(c.position), result.steps, c.one), 52);
    }
  }
}

TEST(ProofSolver, ARandomDealIsAnsweredAndItsWinReplays) {
  // A few deals of the engine's shuffle, both draw modes; the answer and the steps are the same twice.
  for (bool one : {true, false}) {
    Utils seeds(one ? 11 : 13);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(std::to_string(i) + (one ? " draw one" : " draw three"));
      Data deal{Utils(seeds.NextSeed())};
      ProofSolver::Options options;
      options.isOneCardSet = one;
      options.nodeBudget = 200000;
      ProofSolver::Result first = Solver().Solve(deal.Holder(), options);
      ProofSolver::Result second = Solver().Solve(deal.Holder(), options);
      EXPECT_EQ(first.verdict, second.verdict);
      EXPECT_EQ(first.steps, second.steps);
      EXPECT_EQ(first.nodes, second.nodes);
      if (first.verdict == Verdict::Winnable) {
        EXPECT_EQ(ReplayHome(deal.Holder(), first.steps, one), 52);
      }
    }
  }
}

TEST(ProofSolver, StopsOnItsBudgetsAndOnCancel) {
  Data deal{Utils(5)};
  std::atomic<bool> cancel{true};
  struct Case {
    const char* name;
    std::uint64_t nodes;
    const std::atomic<bool>* cancel;
    ProofSolver::Stop stop;
  };
  const Case cases[] = {
      {"node budget", 10, nullptr, ProofSolver::Stop::Nodes},
      {"cancel flag", 0, &cancel, ProofSolver::Stop::Cancelled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProofSolver::Options options;
    options.isOneCardSet = false;
    options.nodeBudget = c.nodes;
    options.cancel = c.cancel;
    // A fresh deal takes a hundred moves or more, each a position expanded.
    ProofSolver::Result result = Solver().Solve(deal.Holder(), options);
    EXPECT_EQ(result.verdict, Verdict::Undecided);
    EXPECT_EQ(result.stop, c.stop);
    EXPECT_TRUE(result.steps.empty());
  }
}

TEST(ProofSolver, RefusesABadTable) {
  struct Case {
    const char* name;
    const char* position;
    bool complete;  // the missing cards laid on their foundations
    const char* field;
  };
  const Case cases[] = {
      {"a card twice", "t0: KS; t1: KS", false, "tableau pile -106"},
      {"a card missing", "t0: KS", false, "missing"},
      {"a face-down card on a face-up one", "t0: KS qh KH", true, "tableau pile -105"},
      {"a stock card after the waste", "deck: KS qh KH", true, "Deck pile"},
      {"a foundation out of order", "t0: KS", true, "foundation -104"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data::HolderArray holder = c.complete ? Table(c.position) : test::ParsePosition(c.position);
    if (std::string_view(c.field) == "foundation -104") std::swap(holder[4].element[0], holder[4].element[1]);
    try {
      ProofSolver::FromTable(holder);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace solitaire
