// The scoring table in the three modes, played through the real command builder and engine: the deal,
// a first move to a foundation and to a tableau pile, the time penalty, undo, the floor at 0 and the
// carried Vegas cumulative score; and the time bonus in single precision.

#include <gtest/gtest.h>

#include <array>

#include "commands/CommandBuilder.h"
#include "commands/CommandExecutor.h"
#include "engine/Solitaire.h"
#include "tests/game/GameFixture.h"

namespace solitaire::test {
namespace {

// The engine side of the commands: the engine facade and the game's scoring.
struct Manager : IManagerBaseCommands {
  Solitaire& solitaire;
  ManagerLogic& logic;
  Manager(Solitaire& s, ManagerLogic& l) : solitaire(s), logic(l) {}
  void Move(int idFrom, int idTo) override { solitaire.Move(idFrom, idTo); }
  void TurnCard(int id) override { solitaire.TurnCard(id); }
  void ShiftDeck() override { solitaire.ShiftDeck(); }
  void UndoShiftDeck() override { solitaire.UndoShiftDeck(); }
  void ReverseDeck(bool isOpenCard) override { solitaire.ReverseDeck(isOpenCard); }
  void Score(int points) override { logic.AddScore(points); }
  void SetThronCardMove(int id, bool isMoved) override { solitaire.SetThronCardMove(id, isMoved); }
  void SetCommunityCardMove(int id, bool isMoved) override { solitaire.SetCommunityCardMove(id, isMoved); }
};

// A view that shows nothing.
struct NullView : IViewBaseCommands {
  void Init(int, int, const std::array<int, 4>&, const std::array<int, 7>&, const CardList&,
            const DealContract&) override {}
  void Restart(const std::vector<int>&, std::function<void()>) override {}
  void MoveCard(int, int, bool, bool) override {}
  void TurnCard(int, bool) override {}
  void ShakeCard(int) override {}
  void BlinkCard(int) override {}
  void UnblinkAll() override {}
  int ShiftDeck(bool) override { return 0; }
  void TurnDeck(bool) override {}
};

constexpr int HEARTS = 1, SPADES = 3, CLUBS = 2;

// A full deal whose tableau tops are: pile 0 the ace of hearts (id 1), pile 1 the seven of spades
// (id 3), pile 2 the six of hearts (id 6), pile 3 the seven of clubs (id 10); every other card fills
// the rest in suit order.
CardList ScoringDeal() {
  struct Placed {
    std::size_t position;
    int rank, suit;
  };
  const std::array<Placed, 4> placed = {{{0, 1, HEARTS}, {2, 7, SPADES}, {5, 6, HEARTS}, {9, 7, CLUBS}}};
  std::array<std::array<bool, 14>, 4> used{};
  CardList deck(52);
  for (const Placed& p : placed) {
    deck[p.position] = MakeCard(static_cast<int>(p.position) + 1, p.rank, p.suit);
    used[p.suit][p.rank] = true;
  }
  std::size_t next = 0;
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = 1; rank <= 13; ++rank) {
      if (used[suit][rank]) continue;
      while (deck[next]) ++next;
      deck[next] = MakeCard(static_cast<int>(next) + 1, rank, suit);
    }
  return deck;
}

constexpr int ACE_OF_HEARTS = 1, SEVEN_OF_SPADES = 3, SIX_OF_HEARTS = 6, SEVEN_OF_CLUBS = 10;
constexpr int HEARTS_FOUNDATION = -101;

struct Table : GameFixture {
  Solitaire solitaire{ScoringDeal(), {}};
  Manager manager{solitaire, logic};
  NullView view;
  ManagerUtils::CommandBuilder builder{solitaire, manager, view, nullptr, [this] { return settings.isStandardSet; }};
  CommandExecutor executor;

  void Play(int who, int where) {
    const int parent = solitaire.GetParentID(who);
    executor.Execute(builder.CreateMoveCardAndTryOpenParentCommand(who, where, parent, false, false), true);
    logic.AddMoves();
  }
  // Seconds of play in frames of 1/45 s.
  void PlaySeconds(int seconds) {
    for (std::int64_t i = 0; i < std::int64_t(seconds) * 45; ++i) logic.UpdateClock(FrameUs(i, 45), nullptr);
  }
};

struct ModeCase {
  Mode mode;
  int carried;  // scoreComulativeVegasOne before the deal
  int afterDeal;
  int afterFoundation;      // ace of hearts to its foundation, first time
  int afterTableau;         // six of hearts onto the seven of spades, first time
  int afterPenalty;         // 25 s of play
  int afterUndoTableau;     // the tableau move undone (the penalty stays)
  int afterUndoFoundation;  // the foundation move undone
  int afterRedoFoundation;  // the ace to its foundation again: credited again
};

TEST(Scoring, EachRowOfTheScoringTableInEachMode) {
  const ModeCase cases[] = {
      // Standard: +10, +5, -2 twice, undo takes the points back; the floor stops the last undo at 0.
      {Mode::Standard, 0, 0, 10, 15, 11, 6, 0, 10},
      // Vegas: +5 for a foundation, nothing for a tableau pile or for time.
      {Mode::Vegas, 0, 0, 5, 5, 5, 5, 0, 5},
      // Vegas cumulative starts from the carried score and may stay below 0.
      {Mode::Cumulative, -20, -20, -15, -15, -15, -15, -20, -15},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(ModeName(c.mode));
    Table t;
    SetMode(t.settings, c.mode, /*oneCard=*/true);
    t.settings.scoreComulativeVegasOne = c.carried;
    t.logic.InitScoring();
    EXPECT_EQ(t.logic.score, c.afterDeal);
    EXPECT_EQ(t.logic.moves, 0);
    EXPECT_EQ(t.logic.TimerWholeSeconds(), 0);

    t.logic.StartCountGame();
    t.Play(ACE_OF_HEARTS, HEARTS_FOUNDATION);
    EXPECT_EQ(t.logic.score, c.afterFoundation);
    t.Play(SIX_OF_HEARTS, SEVEN_OF_SPADES);
    EXPECT_EQ(t.logic.score, c.afterTableau);
    t.PlaySeconds(25);
    EXPECT_EQ(t.logic.score, c.afterPenalty);
    EXPECT_EQ(t.display.score, c.afterPenalty) << "every change is shown at once";

    t.executor.Unexecute();
    EXPECT_EQ(t.logic.score, c.afterUndoTableau);
    t.executor.Unexecute();
    EXPECT_EQ(t.logic.score, c.afterUndoFoundation);
    t.Play(ACE_OF_HEARTS, HEARTS_FOUNDATION);
    EXPECT_EQ(t.logic.score, c.afterRedoFoundation);
  }
}

TEST(Scoring, TheFloorAtZeroHoldsOnlyInStandardScoring) {
  for (Mode mode : {Mode::Standard, Mode::Vegas, Mode::Cumulative}) {
    SCOPED_TRACE(ModeName(mode));
    GameFixture f;
    SetMode(f.settings, mode, false);
    f.logic.InitScoring();
    f.logic.AddScore(3);
    f.logic.AddScore(-7);
    EXPECT_EQ(f.logic.score, mode == Mode::Standard ? 0 : -4);
  }
}

TEST(Scoring, AStandardCardCreditedOnceForATableauPileScoresNothingMore) {
  Table t;
  SetMode(t.settings, Mode::Standard, false);
  t.logic.InitScoring();
  t.Play(SIX_OF_HEARTS, SEVEN_OF_SPADES);
  EXPECT_EQ(t.logic.score, 5);
  t.Play(SIX_OF_HEARTS, SEVEN_OF_CLUBS);
  t.Play(SIX_OF_HEARTS, SEVEN_OF_SPADES);
  EXPECT_EQ(t.logic.score, 5) << "back and forth between tableau piles earns nothing more";
  EXPECT_EQ(t.logic.moves, 3);
}

TEST(Scoring, VegasCumulativeCarriesTheScorePerDrawMode) {
  GameFixture f;
  SetMode(f.settings, Mode::Cumulative, /*oneCard=*/true);
  f.settings.scoreComulativeVegasThree = 7;
  f.logic.InitScoring();
  f.logic.StartCountGame();
  f.logic.AddScore(-20);
  f.logic.SetStopStatsAndSetting();  // the game is left
  EXPECT_EQ(f.settings.scoreComulativeVegasOne, -20);
  EXPECT_EQ(f.settings.scoreComulativeVegasThree, 7) << "the other draw mode keeps its own value";

  f.logic.InitScoring();
  EXPECT_EQ(f.logic.score, -20);
  f.settings.isOneCardSet = false;
  f.logic.InitScoring();
  EXPECT_EQ(f.logic.score, 7);

  // Vegas (not cumulative) neither starts from nor stores the carried score.
  SetMode(f.settings, Mode::Vegas, true);
  f.logic.InitScoring();
  EXPECT_EQ(f.logic.score, 0);
  f.logic.AddScore(-30);
  f.logic.SetStopStatsAndSetting();
  EXPECT_EQ(f.settings.scoreComulativeVegasOne, -20);
}

TEST(Scoring, TheTimeBonusIsComputedInSinglePrecision) {
  struct Case {
    float seconds;
    int bonus;
  };
  // 200 s gives 50 in single precision; the same sum in double precision truncates to 49.
  const Case cases[] = {{200.0f, 50}, {7.0f, 1428},  {100.0f, 100},
                        {3.0f, 3333}, {0.5f, 20000}, {10001.0f, 0},
                        {0.0f, 0},    {-1.0f, 0},    {1e-9f, ManagerLogic::MAX_TIME_BONUS}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(ManagerLogic::TimeBonus(c.seconds), c.bonus);
  }
}

TEST(Scoring, AWinAddsTheBonusOfTheClockInEveryModeWithoutTheFloor) {
  for (Mode mode : {Mode::Standard, Mode::Vegas, Mode::Cumulative}) {
    SCOPED_TRACE(ModeName(mode));
    GameFixture f;
    SetMode(f.settings, mode, false);
    f.settings.scoreComulativeVegasThree = -70;
    f.logic.InitScoring();
    f.logic.StartCountGame();
    f.logic.AddScore(mode == Mode::Standard ? 80 : 0);
    for (int s = 0; s < 100; ++s) f.logic.UpdateClock(1'000'000, nullptr);
    const int before = f.logic.score;
    EXPECT_EQ(f.logic.AddScoreTimeBonus(), 100);
    EXPECT_EQ(f.logic.score, before + 100);
    EXPECT_EQ(f.display.score, f.logic.score);
    const int expected = mode == Mode::Standard ? 162 : mode == Mode::Cumulative ? 30 : 100;
    EXPECT_EQ(f.logic.score, expected) << "standard: 80, minus 2 for each 11 s, plus 100; cumulative: -70 plus 100";
  }
}

TEST(Scoring, TheStockRecycleLimitFollowsTheScoringMode) {
  struct Case {
    Mode mode;
    int recycles;
    bool hasDeckTurn;
  };
  const Case cases[] = {{Mode::Vegas, 0, true},
                        {Mode::Vegas, 1, true},
                        {Mode::Vegas, 2, false},
                        {Mode::Cumulative, 0, false},
                        {Mode::Standard, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ModeName(c.mode)) + " after " + std::to_string(c.recycles));
    GameFixture f;
    SetMode(f.settings, c.mode, false);
    f.logic.InitScoring();  // the deal takes the mode
    f.settings.countDeckTurn = c.recycles;
    EXPECT_EQ(f.logic.HasDeckTurn(), c.hasDeckTurn);
  }
}

TEST(Scoring, TheGameTypeIndexFollowsTheModeFlags) {
  struct Case {
    bool one, standard, vegas, cumulative;
    int index;
  };
  const Case cases[] = {{true, true, false, false, 0},  {false, true, false, false, 1}, {true, false, true, false, 2},
                        {false, false, true, false, 3}, {true, false, false, true, 4},  {false, false, false, true, 5},
                        {true, false, false, false, 0}, {false, true, true, false, 1} /* first row that matches */};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    GameFixture f;
    f.settings.isOneCardSet = c.one;
    f.settings.isStandardSet = c.standard;
    f.settings.isVegasSet = c.vegas;
    f.settings.isCumulativeVegasSet = c.cumulative;
    f.logic.InitScoring();  // the deal takes the modes
    EXPECT_EQ(f.logic.GetGameTypeIndex(), c.index);
  }
}

TEST(Scoring, TheModesOfAGameAreTakenWhenItIsDealtAndHoldUntilTheNextDeal) {
  GameFixture f;
  SetMode(f.settings, Mode::Vegas, false);
  f.logic.InitScoring();
  // Changed during the game: nothing of this game follows.
  SetMode(f.settings, Mode::Cumulative, true);
  EXPECT_EQ(f.logic.GetGameTypeIndex(), 3);
  EXPECT_TRUE(f.logic.HasDeckTurn()) << "Vegas allows recycles, cumulative none";
  f.logic.score = -7;
  f.logic.SetStopStatsAndSetting();
  EXPECT_EQ(f.settings.scoreComulativeVegasOne, 0) << "a Vegas game carries no cumulative score";
  f.logic.RestartScoring();
  EXPECT_EQ(f.logic.GetGameTypeIndex(), 3) << "the same deal again keeps its modes";
  f.logic.InitScoring();
  EXPECT_EQ(f.logic.GetGameTypeIndex(), 4);
  EXPECT_FALSE(f.logic.HasDeckTurn());
}

}  // namespace
}  // namespace solitaire::test
