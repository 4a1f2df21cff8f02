// The solver: its steps on small positions, the split trick, and whole attempts on random deals.

#include "engine/Solver.h"
#include "tests/engine/PositionText.h"

#include <gtest/gtest.h>

namespace solitaire {
namespace {

using test::CardId;
using test::DescribePosition;
using test::MakeData;
using State = ContractCommand::State;

int Id(const char* card) { return CardId(card); }

// Joins the steps as action:from:to with single spaces, so a whole solution can be compared as one
// string. A turn of card 9 followed by a move of card 5 onto card 20 reads "2:9:-1 1:5:20".
std::string Steps(const std::vector<ContractCommand>& steps) {
  std::string text;
  for (const ContractCommand& step : steps) {
    if (!text.empty()) text += ' ';
    text += step.ToString();
  }
  return text;
}

// Plays stored steps on a table state the way a replay does; false when a move finds no target.
bool Replay(Data& data, const std::vector<ContractCommand>& steps) {
  for (const ContractCommand& step : steps) {
    switch (step.action) {
      case State::Move:
        if (!data.Move(step.idFrom, step.idTo)) return false;
        break;
      case State::TurnCard: data.TurnCard(step.idFrom); break;
      case State::ReverseDeck: data.ReverseDeck(false); break;
      // What is left are the draws of one, two or three cards. DrawCount gives the number, and the
      // cards are taken one at a time.
      default:
        for (int i = 0; i < step.DrawCount(); ++i) data.GetNextDeckCard();
    }
  }
  return true;
}

// Counting is enough: four foundations with 13 cards each account for the whole deck, so no other
// pile can hold a card.
bool AllOnFoundations(const Data& data) {
  for (int f = Data::THRON_MIN_INDEX; f <= Data::THRON_MAX_INDEX; ++f) {
    if (data.GetCountElementsInHolder(f) != 13) return false;
  }
  return true;
}

TEST(SolverSteps, OneMoveAndTheTurnItNeeds) {
  struct Case {
    const char* name;
    const char* position;
    std::string steps;
    const char* after;
  };
  // In the first case 5C leaves 9S uncovered, and the turn (action 2) is recorded ahead of the
  // move (action 1). In the second the card before 5C belongs to the stock, so no turn may appear.
  // In the third pile 0 is taken, which makes -106, pile 1, the first empty one.
  const Case cases[] = {
      {"the uncovered card is turned first", "t0: 9s 5C; t1: 6D",
       "2:" + std::to_string(Id("9S")) + ":-1 1:" + std::to_string(Id("5C")) + ":" + std::to_string(Id("6D")),
       "t0: 9S; t1: 6D 5C"},
      {"a waste card never turns the stock card it follows", "deck: 9s 5C; t0: 6H",
       "1:" + std::to_string(Id("5C")) + ":" + std::to_string(Id("6H")), "deck: 9s; t0: 6H 5C"},
      {"a lone waste king goes to an empty pile", "deck: KS; t0: 9d", "1:" + std::to_string(Id("KS")) + ":-106",
       "t0: 9d; t1: KS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Solver solver(MakeData(c.position), true, false, 1);
    EXPECT_TRUE(solver.DeckAndCommunityMove());
    EXPECT_EQ(Steps(solver.GetSolution()), c.steps);
    EXPECT_EQ(DescribePosition(solver.WorkingData()), c.after);
  }
  // Both face-up cards are black, so neither can go onto the other; a failed search must leave no
  // step behind.
  Solver stuck(MakeData("t0: 9s 5C; t1: 6C"), true, false, 1);
  EXPECT_FALSE(stuck.DeckAndCommunityMove());
  EXPECT_TRUE(stuck.GetSolution().empty());
}

TEST(SolverSteps, StockTurns) {
  struct Case {
    const char* name;
    const char* position;
    bool oneCard;
    std::string steps;
    const char* after;
  };
  // Drawn cards turn face up and go to the end of the deck list. Drawing three from 2c 3c 4c 5c
  // therefore gives 5c 2C 3C 4C. In the first case all cards are already drawn, so the deck is
  // turned back (action 6) before one card is drawn (action 3).
  const Case cases[] = {
      {"draw one recycles a finished pass first", "deck: 2C 3C; t0: 9s", true, "6:-1:-1 3:-1:-1",
       "deck: 3c 2C; t0: 9s"},
      {"draw three with two cards left in the stock", "deck: 2c 3c 4C 5C; t0: 9s", false, "4:-1:-1",
       "deck: 4C 5C 2C 3C; t0: 9s"},
      {"draw three with three or more", "deck: 2c 3c 4c 5c; t0: 9s", false, "5:-1:-1", "deck: 5c 2C 3C 4C; t0: 9s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Solver solver(MakeData(c.position), c.oneCard, false, 1);
    EXPECT_FALSE(solver.DeckMove());  // no move follows; the draws stay recorded
    EXPECT_EQ(Steps(solver.GetSolution()), c.steps);
    EXPECT_EQ(DescribePosition(solver.WorkingData()), c.after);
  }
}

TEST(SolverSteps, AutocompleteSkipsMovesOntoEmptyFoundations) {
  Solver solver(MakeData("fh: AH; t0: 2H; t1: AS"), true, true, 1);
  // 2H has AH to go onto and is played; AS would have to open a foundation, so it gives no step.
  EXPECT_EQ(Steps(solver.GetSolverMoves()), "1:" + std::to_string(Id("2H")) + ":" + std::to_string(Id("AH")));
  EXPECT_FALSE(solver.SolveAndBuild());  // the ace of spades is never played
  EXPECT_EQ(DescribePosition(solver.WorkingData()), "fh: AH 2H; t1: AS");
}

TEST(SolverAttempt, DrawThreeWithThreeDeckCardsLeftEndsWithoutATrick) {
  Solver solver(MakeData("deck: 2c 3c 4c; t0: 9s 8s"), false, false, 1);
  EXPECT_FALSE(solver.SolveAndBuild());
  EXPECT_EQ(solver.SplitTrickCount(), 0);
  EXPECT_TRUE(solver.GetSolution().empty());
}

TEST(SolverAttempt, SplitTrickSwapsStockAndFaceDownCardsInBothTables) {
  const char* position = "deck: 2c 3c 4c; t0: 9s 8s 7D; t1: 5h";
  Solver solver(MakeData(position), true, false, 3);
  // The comparisons below mean nothing without an exchange, so the test stops here if none was
  // made.
  ASSERT_TRUE(solver.SplitTrick());
  Data deal = solver.GetData();
  // The starting deal must change together with the working table, otherwise the recorded steps
  // would be replayed from cards they were not found on.
  EXPECT_EQ(DescribePosition(deal), DescribePosition(solver.WorkingData()));
  // All three stock places and all three face-down tableau places exchanged cards; every place kept
  // its face state, and the face-up 7 of diamonds stayed where it was.
  Data given = MakeData(position);
  for (int c = 0; c < Data::CONTAINER_COUNT; ++c) {
    const CardList& before = given.Holder()[c].element;
    const CardList& after = deal.Holder()[c].element;
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t e = 0; e < before.size(); ++e) {
      SCOPED_TRACE("container " + std::to_string(c) + " place " + std::to_string(e));
      EXPECT_EQ(before[e]->isOpened, after[e]->isOpened);
      // The ids must differ exactly where the place is face down: each of the three stock places
      // has a new card, while the open 7D keeps its own.
      EXPECT_EQ(before[e]->id != after[e]->id, !before[e]->isOpened);
      if (c == Data::DECK_INDEX) {
        EXPECT_FALSE(given.IdAnalizator(after[e]->id).isInDeck);
      }
    }
  }
  // Without stock cards there is nothing to exchange with 9s, so the trick is refused.
  Solver noDeck(MakeData("t0: 9s 8D"), true, false, 3);
  EXPECT_FALSE(noDeck.SplitTrick());
}

TEST(SolverAttempt, RandomDealsEndAndTheirSolutionsClearTheTable) {
  struct Case {
    bool oneCard;
    int deals, atLeastSolved;
  };
  // Draw one solves about half of random deals, draw three roughly one in twelve (20 of 40 and 5 of
  // 60 with these seeds); a solver that cannot clear a table solves none.
  const Case cases[] = {{true, 40, 10}, {false, 60, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.oneCard ? "draw one" : "draw three");
    // One generator supplies two seeds per round, the first for the deal and the second for the
    // solver's own choices, so the whole series repeats on each run.
    Utils seeds(c.oneCard ? 100 : 300);
    int solved = 0;
    for (int i = 0; i < c.deals; ++i) {
      Data deal{Utils(seeds.NextSeed())};
      Solver solver(deal, c.oneCard, false, seeds.NextSeed());
      bool done = solver.SolveAndBuild();
      // Solved or not, an attempt has to end: its recorded steps stay within a small margin above
      // MAX_STEPS.
      EXPECT_LE(static_cast<int>(solver.GetSolution().size()), Solver::MAX_STEPS + Solver::THREE_CARD_DEAL + 2);
      EXPECT_EQ(done, solver.IsAllGameOkSolved());
      // An unsolved deal is no failure by itself; only the total at the end is held to a minimum.
      if (!done) continue;
      ++solved;
      // The replay starts from the solver's deal and not from the one passed in, because a split
      // trick may have exchanged cards. Only when no trick was used must the two be equal.
      Data replayed = solver.GetData();
      ASSERT_TRUE(Replay(replayed, solver.GetSolution()));
      EXPECT_TRUE(AllOnFoundations(replayed)) << "deal " << i;
      if (solver.SplitTrickCount() == 0) {
        EXPECT_EQ(DescribePosition(solver.GetData()), DescribePosition(deal));
      }
    }
    EXPECT_GE(solved, c.atLeastSolved);
  }
}

TEST(SolverAttempt, TheSameSeedPlaysTheSameAttempt) {
  Data deal{Utils(77)};
  Solver a(deal, true, false, 5);
  Solver b(deal, true, false, 5);
  a.SolveAndBuild();
  b.SolveAndBuild();
  // The steps alone would not show a different split trick, so the deals the two solvers ended up
  // with are compared as well.
  EXPECT_EQ(a.GetSolution(), b.GetSolution());
  EXPECT_EQ(DescribePosition(a.GetData()), DescribePosition(b.GetData()));
}

}  // namespace
}  // namespace solitaire
