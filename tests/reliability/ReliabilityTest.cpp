// The reliability runners: their invariant checks catch the faults they are for, a seed replays the
// same game, and the bounded set of kill points on the real binary resumes soundly.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sstream>

#include "app/HeadlessSession.h"
#include "platform/headless/Driver.h"
#include "tests/reliability/DumpReading.h"
#include "tests/reliability/HarnessOptions.h"
#include "tests/reliability/KillRunner.h"
#include "tests/reliability/RandomPlayer.h"
#include "tests/reliability/TableInvariants.h"
#include "tests/support/DriverDump.h"

namespace reliability {
namespace {

// A folder of this process under the test temporary folder: two runs of the suite at once (two build
// trees on one machine) never share a data folder.
std::filesystem::path ScratchFolder() {
  return std::filesystem::path(testing::TempDir()) / ("solitaire-reliability-" + std::to_string(getpid()));
}

// Piles from short text: "-105=4d 5u;-300=3u" (card id, d face down / u face up), bottom to top.
Piles PilesFrom(const std::string& text) {
  Piles piles;
  for (int holder : testsupport::kDumpHolders) piles[holder];
  std::stringstream entries(text);
  std::string entry;
  while (std::getline(entries, entry, ';')) {
    auto eq = entry.find('=');
    std::stringstream cards(entry.substr(eq + 1));
    std::string card;
    while (cards >> card) piles[std::stoi(entry.substr(0, eq))].push_back({std::stoi(card), card.back() == 'u'});
  }
  return piles;
}

void SetStandardScoring(State& state, bool standard) {
  testsupport::Field field;
  field.kind = testsupport::Field::Kind::Bool;
  field.flag = standard;
  state.fields["settings/isStandardSet"] = field;
}

// A dealt table as the dump shows it: pile i holds i+1 cards, the top one face up; the other 24 in
// the stock. The engine's Deck pile is the stock read from its top.
State Dealt() {
  std::string view, deck;
  int id = 1;
  for (int pile = 0; pile < 7; ++pile) {
    view += std::to_string(-105 - pile) + "=";
    for (int row = 0; row <= pile; ++row) view += std::to_string(id++) + (row == pile ? "u " : "d ");
    view += ";";
  }
  std::string stock = "-100=";
  for (int card = id; card <= 52; ++card) stock += std::to_string(card) + "d ";
  for (int card = 52; card >= id; --card) deck += std::to_string(card) + "d ";
  State state;
  state.hasView = true;
  state.view = PilesFrom(view + stock);
  state.hasEngine = true;
  state.engine = PilesFrom(view + "-100=" + deck);
  state.hasCounters = true;
  state.counters = {4, 30, 20};
  state.undoDepth = 3;
  SetStandardScoring(state, true);
  return state;
}

struct TableCase {
  const char* name;
  std::function<void(State&)> change;
  const char* expected;  // a piece of the problem reported; "" when the table is sound
};

TEST(TableInvariants, CatchTheFaultsOfATableAndPassASoundOne) {
  auto view = [](State& s) -> Piles& { return s.view; };
  auto engine = [](State& s) -> Piles& { return s.engine; };
  const TableCase cases[] = {
      {"a dealt table", [](State&) {}, ""},
      {"a card drawn to the waste, the Deck pile unchanged in the engine",
       [&](State& s) {
         testsupport::Card top = view(s)[-100].back();
         view(s)[-100].pop_back();
         top.faceUp = true;
         view(s)[-300].push_back(top);
         // The engine's Deck pile in drawing order: the stock from its top, then the waste.
         testsupport::Card drawn = engine(s)[-100][0];
         drawn.faceUp = true;
         engine(s)[-100].erase(engine(s)[-100].begin());
         engine(s)[-100].push_back(drawn);
       },
       ""},
      {"the stock compared in the wrong direction", [&](State& s) { engine(s)[-100] = view(s)[-100]; }, "stock+waste"},
      {"a face state differs between view and engine", [&](State& s) { engine(s)[-111].back().faceUp = false; },
       "-111 view"},
      {"a card on the screen twice and one missing",
       [&](State& s) {
         view(s)[-105][0].id = 2;
         engine(s)[-105][0].id = 2;
       },
       "holds card 1 0 times"},
      {"a face-down card on a face-up one",
       [&](State& s) {
         for (Piles* piles : {&view(s), &engine(s)}) {
           (*piles)[-106][0].faceUp = true;
           (*piles)[-106][1].faceUp = false;
         }
       },
       "face-down card 3 on a face-up one"},
      {"a face-down card on a foundation",
       [&](State& s) {
         for (Piles* piles : {&view(s), &engine(s)}) {
           (*piles)[-101].push_back((*piles)[-106][0]);
           (*piles)[-106].erase((*piles)[-106].begin());
         }
       },
       "foundation -101 has face-down card 2"},
      {"while a deal is laid out the piles are not yet compared",
       [&](State& s) {
         s.viewBusy = true;
         engine(s)[-111].clear();
       },
       "the engine holds 45 cards"},
  };
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.name);
    State state = Dealt();
    c.change(state);
    std::string problem = TableProblem(state);
    if (std::string(c.expected).empty()) {
      EXPECT_EQ(problem, "");
    } else {
      EXPECT_NE(problem.find(c.expected), std::string::npos) << problem;
    }
  }
}

struct CounterCase {
  const char* name;
  int moves, time, score, undoDepth;
  StepFacts facts;
  bool standard;
  const char* expected;
};

TEST(TableInvariants, TheCountersGoBackOnlyByTheRules) {
  // From moves 4, time 30, score 20, undo depth 3.
  const CounterCase cases[] = {
      {"a move scores", 5, 31, 30, 4, {}, true, ""},
      {"an undo takes points back", 5, 31, 10, 2, {true, false}, true, ""},
      {"the time penalty takes 2 points", 4, 40, 18, 3, {}, true, ""},
      {"two penalties over 20 s", 4, 50, 16, 3, {}, true, ""},
      {"points lost without an undo", 5, 31, 10, 4, {}, true, "score went back"},
      {"no time penalty in Vegas", 4, 40, 18, 3, {}, false, "score went back"},
      {"moves go back", 3, 31, 20, 3, {}, true, "moves went back"},
      {"the clock goes back", 5, 20, 20, 4, {}, true, "time went back"},
      {"a new deal resets everything", 0, 0, 0, 0, {false, true}, true, ""},
      {"a reset by a step that cannot start a game", 0, 0, 0, 0, {}, true, "were reset"},
  };
  for (const CounterCase& c : cases) {
    SCOPED_TRACE(c.name);
    State before = Dealt();
    State after = Dealt();
    after.counters = {c.moves, c.time, c.score};
    after.undoDepth = c.undoDepth;
    SetStandardScoring(after, c.standard);
    std::string problem = CountersProblem(before, after, c.facts);
    if (std::string(c.expected).empty()) {
      EXPECT_EQ(problem, "");
    } else {
      EXPECT_NE(problem.find(c.expected), std::string::npos) << problem;
    }
  }
}

TEST(TableInvariants, AResumeMayLackOnlyTheTimePenaltiesSinceTheLastPlacement) {
  State left = Dealt();
  State resumed = Dealt();
  EXPECT_EQ(ResumeDifference(resumed, left), "");
  resumed.counters = {4, 21, 22};
  EXPECT_EQ(ResumeDifference(resumed, left), "") << "one penalty after the last placement";
  resumed.undoDepth = 5;
  EXPECT_EQ(ResumeDifference(resumed, left), "undo depth; ");
  resumed = Dealt();
  resumed.counters.score = 10;
  EXPECT_EQ(ResumeDifference(resumed, left), "score; ");
  resumed = Dealt();
  resumed.engine[-106][0].faceUp = true;
  EXPECT_EQ(ResumeDifference(resumed, left), "engine piles; ");
}

TEST(RandomPlay, TheSameSeedPlaysTheSameGame) {
  auto trace = [](std::uint64_t seed) {
    std::ostringstream lines;
    PlayOptions options;
    options.steps = 40;
    options.trace = &lines;
    options.undoAtEnd = false;
    GameResult result =
        RandomPlayer(seed, options).Play(ScratchFolder() / ("solitaire-replay-" + std::to_string(seed)));
    EXPECT_TRUE(result.violations.empty()) << Describe(result.violations.front());
    return lines.str() + testsupport::Describe(result.lastState.engine);
  };
  std::string first = trace(21);
  EXPECT_EQ(first, trace(21));
  EXPECT_NE(first, trace(22));
}

// Found by the random player: the way to the menu empties the undo history while the game goes on,
// and the saved click log kept those steps, so a start of the app brought them back. Twelve games
// meet the Back button several times between them; the resume check compares the undo depth exactly.
TEST(RandomPlay, AnUndoHistoryEmptiedOnTheWayToTheMenuStaysEmptyAfterAStart) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    PlayOptions options;
    options.strict = true;
    GameResult result =
        RandomPlayer(seed, options).Play(ScratchFolder() / ("solitaire-back-menu-" + std::to_string(seed)));
    for (const auto& v : result.violations) ADD_FAILURE() << Describe(v);
  }
}

// Seeds on which the random player found a fault, kept as cases.
TEST(RandomPlay, TheSeedsThatFoundFaultsPlayWithoutAViolation) {
  struct Case {
    std::uint64_t seed;
    const char* fault;
  };
  const Case cases[] = {
      // A hint shown for a card still travelling back after an undo replaced its travel, and with it
      // the landing that saves the placement: the undo was missing from the saved game.
      {1021, "a hint for a travelling card lost the save of its placement"},
      // The solution replay left (Exit, New Game) during its first wait went on to replay the stored
      // solution over the next deal while the player played it.
      {929, "a solution replay left before it began started on the next deal"},
      // A new deal dealt while the solution replay still ran: the replay's remaining steps went on
      // over the new table.
      {13, "a solution replay kept playing its steps over the next deal"},
      // Not faults of the app but of the check: a solution watched, then the back key to the menu
      // (which stops the replay) and again to leave. The table showed the replay with its counters
      // at 0 and the check wanted a fresh deal; the start brings back the game the replay was
      // started from, which is what the player left, and the check now compares with that game.
      {1206, "a replay left under the menu brings back the game it was started from"},
      {1341, "the same, found on another seed"},
      // A replay begun under the menu and ended by its New Game: the check wanted the old game back,
      // where the new deal replaces it.
      {8098, "a replay's New Game under the menu saves the new deal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.seed) + ": " + c.fault);
    PlayOptions options;
    options.strict = true;
    GameResult result =
        RandomPlayer(c.seed, options).Play(ScratchFolder() / ("solitaire-seed-" + std::to_string(c.seed)));
    for (const auto& v : result.violations) ADD_FAILURE() << Describe(v);
  }
}

// Found by the random player: a solution watched, the back key to the menu (which stops the replay),
// then a press of a HUD button below the menu, which starts the clock of the replay's table. Leaving
// the app wrote that table's counters (all 0) beside the saved game the replay was started from, so
// the next start showed that game's cards with no moves, time or score.
TEST(RandomPlay, AGameLeftForTheSolutionComesBackWithItsOwnCounters) {
  // The replay restarts the deal and saves nothing of its own; leaving it for the menu lays the deal
  // out again under the menu. The next start brings back the game the replay was started from, with
  // its own counters, not the replay's cards or a clock started beside the menu.
  const std::filesystem::path data = ScratchFolder() / "solitaire-replay-left";
  std::filesystem::remove_all(data);
  std::ostringstream out, err;
  State dealt, started;
  {
    solitaire::HeadlessSession session(SessionOptionsFor(data, 11), out, err);
    platform::Driver& driver = session.GetDriver();
    auto run = [&driver](std::initializer_list<const char*> lines) {
      for (const char* line : lines) ASSERT_NE(driver.Execute(line), platform::Driver::Outcome::Failed) << line;
    };
    run({"wait 2.5"});
    dealt = testsupport::ReadDump(driver);
    run({"tap-card -100", "wait 0.6", "tap-card -100", "wait 2"});
    started = testsupport::ReadDump(driver);
    ASSERT_EQ(CounterOf(started, "moves"), 2);
    run({"tap-node Solution", "wait 0.5", "tap-text Ok", "wait 4"});
    ASSERT_NE(testsupport::ReadDump(driver).engine, dealt.engine) << "the replay has moved cards";
    run({"key back", "settle"});
    State menu = testsupport::ReadDump(driver);
    ASSERT_TRUE(BoolOf(menu, "menu/shown", false));
    EXPECT_EQ(menu.engine, dealt.engine) << "the deal laid out again under the menu";
    // A press beside the menu panel, as the random player makes them.
    run({"tap-node Undo", "wait 0.5"});
    ASSERT_EQ(driver.Execute("key back"), platform::Driver::Outcome::Quit);
  }
  solitaire::HeadlessSession session(SessionOptionsFor(data, 12), out, err);
  session.GetDriver().Execute("wait 2.5");
  session.GetDriver().Execute("settle");
  State expected = started;
  expected.undoDepth = 0;  // the way to the menu empties the undo history
  EXPECT_EQ(ResumeDifference(testsupport::ReadDump(session.GetDriver()), expected), "");
  std::filesystem::remove_all(data);
}

TEST(KillAnywhere, EveryKillPointResumesTheLastPlacementOrAFreshDeal) {
  KillRunner runner(SOLITAIRE_BINARY, ScratchFolder() / "solitaire-kill-points");
  int resumedGames = 0;
  for (int point = 0; point < RELIABILITY_KILL_POINTS; ++point) {
    KillMoment moment = kKillMoments[point % kKillMomentCount];
    SCOPED_TRACE("kill point seed " + std::to_string(100 + point) + ", " + ToString(moment));
    KillOutcome outcome = runner.Run(static_cast<std::uint64_t>(100 + point), moment);
    EXPECT_EQ(outcome.violation, "");
    resumedGames += outcome.resumedAGame;
  }
  EXPECT_GT(resumedGames, 0) << "some kill points interrupt a game in progress";
}

// Kill points that found a fault, kept as cases.
TEST(KillAnywhere, TheKillPointsThatFoundFaultsResumeSoundly) {
  struct Case {
    std::uint64_t seed;
    KillMoment moment;
    const char* fault;
  };
  const Case cases[] = {
      // The first move of a fresh deal killed in flight: the deal was saved only with that move's
      // landing, so the next start dealt another game.
      {308, KillMoment::MidMove, "a fresh deal was not saved before its first placement"},
  };
  KillRunner runner(SOLITAIRE_BINARY, ScratchFolder() / "solitaire-kill-cases");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.seed) + ": " + c.fault);
    EXPECT_EQ(runner.Run(c.seed, c.moment).violation, "");
  }
}

}  // namespace
}  // namespace reliability
