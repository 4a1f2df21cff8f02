#pragma once
// The counters of the game in progress (moves, time, score), the scoring rules of the three scoring
// modes, the two per-game alarms (the standard-scoring time penalty and the idle hint blink) and the
// statistics of one game. One per table scene, owned by the game controller, reused for every game.
//
// Scoring (the move points come from the command builder's ScoringCommand through AddScore):
//   standard: to a foundation +10, to a tableau pile +5 (each card once per kind), -2 every 10 s of
//             play, and never below 0;
//   Vegas: to a foundation +5, no time penalty, may go below 0;
//   Vegas cumulative: as Vegas, starting from the score carried in the current draw mode;
//   all modes: a won game adds trunc(10000 / seconds played), computed in single precision.
//
// Lost games: a game that had started (its first player action was made) and was not won counts as
// lost when it is left for a new deal, a restart or a daily challenge. The controller calls
// RecordGameLeft() on those paths; it updates the streaks once per game (winning streak to 0, losing
// streak +1). Leaving for the menu or the settings is not a loss (the game goes on afterwards), and
// neither is closing the app (the game is resumed at the next start).

#include <cstdint>
#include <functional>
#include <optional>

#include "game/Timer.h"

namespace solitaire {

class ICounterDisplay;
class StatsSettings;
struct GameSettings;

class ManagerLogic {
 public:
  static constexpr int SCORE_TIME_DECREASE = -2;
  static constexpr int SCORE_VEGAS_DECREASE = 0;
  static constexpr float SCORE_TIME = 10.0f;
  static constexpr float HINT_TIME = 10.0f;
  static constexpr int DECK_TURN_LIMIT = 2;
  static constexpr int DECK_TURN_LIMIT_VEGAS_CUMULATIVE = 0;
  // The largest time bonus (a win in a hundredth of a second); guards the division for a clock near 0.
  static constexpr int MAX_TIME_BONUS = 1'000'000;

  // Reads and changes `settings` (mode flags, isGameStarted, isGameWon, carried Vegas scores,
  // countDeckTurn) and updates `stats`; both must outlive it. All counters 0, all flags false.
  ManagerLogic(GameSettings& settings, StatsSettings& stats);

  // Where counter changes are shown (the HUD); null: nowhere.
  void SetDisplay(ICounterDisplay* counterDisplay) { display = counterDisplay; }
  // Called right after a game has been counted as played (the saved game keeps a mark of it).
  void SetOnCounted(std::function<void()> callback) { onCounted_ = std::move(callback); }

  // The draw mode and scoring mode of one game. They are taken when the game is dealt and hold for
  // the whole game: a settings change applies from the next deal.
  struct Modes {
    bool oneCard = false;  // draw one card (else three)
    int scoring = 0;       // 0 standard, 1 Vegas, 2 Vegas cumulative
    bool operator==(const Modes&) const = default;
  };
  // The modes the settings choose now (no scoring flag set reads as standard).
  static Modes ModesOf(const GameSettings& settings);
  // Prepares the counters for a newly dealt game, whose modes are taken now: `modes` when given (a
  // resumed game keeps its own), else those of the settings.
  void InitScoring(std::optional<Modes> modes = std::nullopt);
  // Prepares the counters for the same game dealt again (its modes stay).
  void RestartScoring();
  // The modes of the game on the table.
  const Modes& GameModes() const { return modes_; }
  bool IsOneCard() const { return modes_.oneCard; }
  bool IsStandard() const { return modes_.scoring == 0; }
  bool IsCumulative() const { return modes_.scoring == 2; }
  // score += value; in standard scoring a negative result becomes 0; shown.
  void AddScore(int value);
  // The clock at that many whole seconds (a resumed game); shown.
  void SetBeginTimer(int seconds);
  // The moves at that number (a resumed game); shown.
  void SetBeginMove(int count);
  // A resumed game: it was counted as played when it began, so it is started now without counting;
  // its clock waits for the next player action.
  void ResumeStarted();
  // One move more; shown.
  void AddMoves();
  // Every player action: a new idle period; the first action of a game starts its clock and counts
  // it as played in its game type.
  void StartCountGame();
  // A game ends or is left: isGameWon = isGameWin, and in Vegas cumulative scoring the score is
  // carried (SetVegas).
  void SetStopStatsAndSetting();
  // Stores `value` as the carried Vegas cumulative score of the current draw mode.
  void SetVegas(int value);
  // The streaks of the current game type after a won (isGameWin) or lost game.
  void SetStatsStreak();
  // A won game: games won +1 and the best score, time and moves.
  void SetStatsScoreAndTime(int finalScore, int time, int moveCount);
  // The game is being left for a new deal, a restart or a daily challenge: a started, unwon game
  // counts as lost (SetStatsStreak), once per game. True when it was counted.
  bool RecordGameLeft();

  // One frame of play, `deltaUs` microseconds of game time; does nothing unless the game has
  // started and is not won. The clock runs and is shown; in standard scoring the penalty alarm
  // takes 2 points each time it fires; the idle alarm, when it fires with auto hints on and a blink
  // still allowed in this idle period, calls `blinkHint`, which blinks a hint card and answers true
  // when there was one (then no further blink until the next player action).
  void UpdateClock(std::int64_t deltaUs, const std::function<bool()>& blinkHint);
  // Game time until the running clock next changes what is shown or done: its next whole second,
  // the standard score's next decrease, the idle hint; -1 while the clock stands still.
  std::int64_t NextClockChangeUs() const;

  // trunc(1 / seconds * 10000) in single precision; 0 for a clock not above 0.
  static int TimeBonus(float seconds);
  // Adds the time bonus of the clock to the score directly (no floor), shows it; returns the bonus.
  int AddScoreTimeBonus();

  // The game type index 0-5 of the game on the table (draw one/three × standard, Vegas, cumulative).
  int GetGameTypeIndex() const;
  int GetSolitaireType() const { return GetGameTypeIndex(); }
  // The stock may still be recycled in this game (only consulted outside standard scoring).
  bool HasDeckTurn() const;
  // How many more times the stock may be turned over in this game; -1: without limit.
  int RecyclesLeft() const;
  int DecreaseTimeScore() const { return SCORE_TIME_DECREASE; }

  // The clock in seconds (single precision, as the bonus takes it) and in whole seconds.
  float TimerSeconds() const { return static_cast<float>(static_cast<double>(timerUs) / 1e6); }
  int TimerWholeSeconds() const { return static_cast<int>(timerUs / 1'000'000); }

  int moves = 0;                         // moves in this game (each undo counts too)
  std::int64_t timerUs = 0;              // play time of this game, microseconds ("timer")
  int score = 0;                         // current score
  Timer scoreIncreaseTimer{SCORE_TIME};  // standard-scoring penalty alarm
  Timer hintTimer{HINT_TIME};            // idle alarm of the automatic hint
  bool isGameWin = false;                // won: the clock and the end-of-game checks stop
  bool isAllowBlinkHint = false;         // an automatic blink is still allowed in this idle period
  bool isAllowAutoComplete = false;      // the all-face-up check may still fire once
  bool isAllowFinish = false;            // the completed-game check may still fire once

 private:
  void ShowScore();
  void ResetCounters();

  GameSettings& settings;
  StatsSettings& stats;
  ICounterDisplay* display = nullptr;
  Modes modes_;                // the modes of the game on the table
  bool lossRecorded_ = false;  // this game has been counted as lost
  bool clockWaits_ = false;    // a resumed game's clock, until the next player action
  std::function<void()> onCounted_;
};

}  // namespace solitaire
