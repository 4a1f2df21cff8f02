// Replaying stored solutions by the rules of Klondike, step by step.

#include "engine/CalendarParser.h"
#include "engine/DealMaker.h"
#include "tools/DealVerifier.h"

#include <gtest/gtest.h>

namespace solitaire {
namespace {

// The deal of the ordered deck: ids 1 … 52 are diamonds, hearts, clubs, spades, ace to king. The
// tableau tops are AD (1), 3D (3) on 2D, 6D (6), TD (10), 2H (15), 8H (21) and 2C (28) on AC (27);
// the stock holds 29 … 52, 3C (29) first.
CardList OrderedDeck(int faceUpId = 0) {
  CardList cards;
  for (int suit = 0; suit < 4; ++suit) {
    // The id is 13 * suit + rank, so 28 = 13 * 2 + 2 is the two of clubs. Ids start at 1, so the
    // default `faceUpId` of 0 leaves the whole deck face down.
    for (int rank = 1; rank <= 13; ++rank)
      cards.push_back(MakeCard(13 * suit + rank, rank, suit, 13 * suit + rank == faceUpId));
  }
  return cards;
}

TEST(DealVerifier, ChecksEveryStepByTheRules) {
  struct Case {
    const char* name;
    const char* steps;
    bool oneCard;
    bool ok;
    // Steps count from 1. A game that runs out of steps is reported one past its last: four good
    // steps that leave cards off the foundations give 5.
    int step;
    const char* reason;
  };
  // The first case turns AC (27) while 2C (28) still lies on it, which holds because the next step
  // moves 2C away. "2:2:-1*1:1:-102" fails at step 1, as the step after it moves card 1 and leaves
  // 3D on card 2. 2H (15) on 3D (3) has the right rank, so only the colour refuses it. After two
  // draws 30 lies on 29 in the waste, so moving 29 fails at step 3.
  const Case cases[] = {
      {"an ace to its foundation, a turn before the move that uncovers it", "1:1:-102*2:27:-1*1:28:3*1:27:-103", true,
       false, 5, "ends with 50 cards off"},
      {"a face-down card", "1:2:-106", true, false, 1, "card 2 is face down"},
      {"an ace to another suit's foundation", "1:1:-101", true, false, 1, "not of that foundation's suit"},
      {"a three onto an empty foundation", "1:3:-102", true, false, 1, "does not follow"},
      {"a non-king onto an empty tableau pile", "1:1:-102*1:3:-105", true, false, 2, "is not a king"},
      {"red on red", "1:15:3", true, false, 1, "does not go on card 3"},
      {"onto a covered card", "1:28:2", true, false, 1, "not the top of its pile"},
      {"onto its own pile", "1:28:27", true, false, 1, "onto its own pile"},
      {"onto the stock", "1:28:-100", true, false, 1, "target -100"},
      {"a card that is nowhere", "1:60:-105", true, false, 1, "card 60 is not on the table"},
      {"a covered card turned with no move uncovering it", "2:2:-1*1:1:-102", true, false, 1, "card 2 is covered"},
      {"a face-up card turned", "2:1:-1", true, false, 1, "already face up"},
      {"a stock card turned", "2:29:-1", true, false, 1, "not in a tableau pile"},
      {"a waste card below the top", "3:-1:-1*3:-1:-1*1:29:-105", true, false, 3, "not the top of the waste"},
      {"a recycle with cards in the stock", "6:-1:-1", true, false, 1, "recycle with 24 cards"},
      {"draw three turns one card with 24 in the stock", "3:-1:-1", false, false, 1, "a turn of 1 with 24"},
      {"draw three turns three", "5:-1:-1", false, false, 2, "ends with 52 cards off"},
      {"an unknown action", "7:0:0", true, false, 1, "unknown action 7"},
      {"nothing steps are skipped", "0:-1:-1", true, false, 2, "ends with 52 cards off"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DealVerifier::Result result =
        DealVerifier::Verify(OrderedDeck(), CalendarParser::SolutionCommandsParse(c.steps), c.oneCard);
    EXPECT_EQ(result.ok, c.ok);
    EXPECT_EQ(result.step, c.step);
    // Only a part of the reason is compared, so the rest of its wording can change without
    // breaking the table.
    EXPECT_NE(result.reason.find(c.reason), std::string::npos) << result.reason;
  }
}

TEST(DealVerifier, StockRulesAfterAPass) {
  std::string pass;
  // The tableau takes 1 + 2 + ... + 7 = 28 cards, so 24 single draws empty the stock and draw 25
  // has nothing to turn.
  for (int i = 0; i < 24; ++i) pass += "3:-1:-1*";
  std::vector<ContractCommand> steps = CalendarParser::SolutionCommandsParse(pass + "3:-1:-1");
  DealVerifier::Result result = DealVerifier::Verify(OrderedDeck(), steps, true);
  EXPECT_EQ(result.step, 25);
  EXPECT_EQ(result.reason, "a draw with the stock empty");
  steps = CalendarParser::SolutionCommandsParse(pass + "6:-1:-1*3:-1:-1");
  // These are 24 + 1 + 1 = 26 steps, so 27 is the report past the end, for the cards still off the
  // foundations.
  EXPECT_EQ(DealVerifier::Verify(OrderedDeck(), steps, true).step, 27);  // recycle and draw were fine
}

TEST(DealVerifier, TheDealItselfMustStartFaceDown) {
  DealVerifier::Result result = DealVerifier::Verify(OrderedDeck(30), {}, true);
  // Step 0 marks a fault in the deal itself, found before a step is played.
  EXPECT_EQ(result.step, 0);
  EXPECT_EQ(result.reason, "card 30 starts face up in the stock");
  result = DealVerifier::Verify(OrderedDeck(2), {}, true);
  EXPECT_EQ(result.reason, "card 2 starts face up under another card");
}

TEST(DealVerifier, SolverSolutionsPassAndBrokenOnesFail) {
  for (bool oneCard : {true, false}) {
    SCOPED_TRACE(oneCard ? "draw one" : "draw three");
    DealMaker maker(oneCard, 21);
    int checked = 0;
    while (checked < 2) {
      DealMaker::Attempt attempt = maker.Next();
      // Attempts without a solution do not count, so the loop goes on until two solved deals have
      // been checked.
      if (!attempt.solved) continue;
      ++checked;
      EXPECT_TRUE(DealVerifier::Verify(attempt.deal, attempt.solution, oneCard).ok);
      std::vector<ContractCommand> shortened(attempt.solution.begin(), attempt.solution.end() - 1);
      DealVerifier::Result result = DealVerifier::Verify(attempt.deal, shortened, oneCard);
      EXPECT_FALSE(result.ok);
      // Without its last step the solution has n - 1 steps, each still legal, so the fault is
      // reported at n, the full length.
      EXPECT_EQ(result.step, static_cast<int>(attempt.solution.size()));
    }
  }
}

}  // namespace
}  // namespace solitaire
