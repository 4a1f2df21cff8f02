/*
 * Keeps one game's score, moves and clock, and turns its outcome into statistics and carried Vegas
 * scores. InitScoring fixes the game's modes and resets the counters; StartCountGame then marks
 * the game as started, and only from there does UpdateClock advance the time. The modes are a copy
 * taken from the settings, while flags such as isGameStarted are shared through GameSettings
 * itself. The display is optional and is told of changes when present.
 */
#include "game/ManagerLogic.h"

#include <algorithm>
#include <cmath>

#include "game/StatsSettings.h"
#include "hud/ICounterDisplay.h"
#include "settings/GameSettings.h"

namespace solitaire {

ManagerLogic::ManagerLogic(GameSettings& gameSettings, StatsSettings& gameStats)
    : settings(gameSettings), stats(gameStats), modes_(ModesOf(gameSettings)) {}

ManagerLogic::Modes ManagerLogic::ModesOf(const GameSettings& s) {
  Modes m;
  m.oneCard = s.isOneCardSet;
  // Standard wins over Vegas and Vegas over cumulative Vegas when several switches are on; with
  // none on, the game is Standard.
  m.scoring = s.isStandardSet ? 0 : s.isVegasSet ? 1 : s.isCumulativeVegasSet ? 2 : 0;
  return m;
}

void ManagerLogic::ShowScore() {
  if (display) display->SetScore(score);
}

void ManagerLogic::InitScoring(std::optional<Modes> modes) {
  // The modes are held for the whole game, so a switch changed in the settings midway does not
  // alter its scoring until the next InitScoring.
  modes_ = modes ? *modes : ModesOf(settings);
  ResetCounters();
}

// Keeps modes_, so the restarted game is scored as before even if the settings have changed since.
void ManagerLogic::RestartScoring() { ResetCounters(); }

void ManagerLogic::ResetCounters() {
  moves = 0;
  timerUs = 0;
  score = 0;
  // The carried score has to be in place before SCORE_VEGAS_DECREASE is added, so that a
  // cumulative game applies it to the running total.
  if (IsCumulative()) score = IsOneCard() ? settings.scoreComulativeVegasOne : settings.scoreComulativeVegasThree;
  if (!IsStandard()) AddScore(SCORE_VEGAS_DECREASE);
  scoreIncreaseTimer.Clear();
  hintTimer.Clear();
  isAllowBlinkHint = true;
  settings.isGameStarted = false;
  isGameWin = false;
  isAllowAutoComplete = true;
  isAllowFinish = true;
  lossRecorded_ = false;
  clockWaits_ = false;
}

void ManagerLogic::AddScore(int value) {
  score += value;
  // Only Standard stops at zero: a score of 5 with -10 added becomes 0 there, but -5 in the Vegas
  // modes.
  if (IsStandard() && score < 0) score = 0;
  ShowScore();
}

void ManagerLogic::SetBeginTimer(int seconds) {
  // Widened before multiplying, since a 32-bit int would overflow from 2148 seconds, about 36
  // minutes.
  timerUs = static_cast<std::int64_t>(seconds) * 1'000'000;
  if (display) display->SetTime(seconds);
}

void ManagerLogic::SetBeginMove(int count) {
  moves = count;
  if (display) display->SetMove(moves);
}

// Marks a resumed game as started so that StartCountGame does not count it as played again. The
// clock stands still until that call.
void ManagerLogic::ResumeStarted() {
  settings.isGameStarted = true;
  clockWaits_ = true;
}

void ManagerLogic::AddMoves() {
  ++moves;
  if (display) display->SetMove(moves);
}

void ManagerLogic::StartCountGame() {
  // These three steps run on every call, so each one restarts the hint wait and releases a waiting
  // clock; what follows the return runs once per game.
  hintTimer.Clear();
  isAllowBlinkHint = true;
  clockWaits_ = false;
  if (settings.isGameStarted) return;
  settings.isGameStarted = true;
  stats.UpdateStats(GetGameTypeIndex(), StatsType::gamesPlayed, 1);
  if (onCounted_) onCounted_();
}

void ManagerLogic::SetStopStatsAndSetting() {
  settings.isGameWon = isGameWin;
  if (IsCumulative()) SetVegas(score);
}

void ManagerLogic::SetVegas(int value) {
  if (IsOneCard())
    settings.scoreComulativeVegasOne = value;
  else
    settings.scoreComulativeVegasThree = value;
}

void ManagerLogic::SetStatsStreak() {
  const int i = GetGameTypeIndex();
  // The streak that ends is set to 0 before the update, so that update stores it too (set after
  // it, the 0 would wait in memory for the next update and be lost if the app closed first).
  if (isGameWin) {
    stats.SetInMemory(i, StatsType::currentLosingStreak, 0);
    stats.UpdateStats(i, StatsType::currentWinningStreak, 1);
    // Read after the update above, so this win is part of the comparison.
    if (stats.Get(StatsType::currentWinningStreak, i) > stats.Get(StatsType::maxWinningStreak, i))
      stats.UpdateStats(i, StatsType::maxWinningStreak, stats.Get(StatsType::currentWinningStreak, i));
  } else {
    stats.SetInMemory(i, StatsType::currentWinningStreak, 0);
    stats.UpdateStats(i, StatsType::currentLosingStreak, 1);
  }
}

void ManagerLogic::SetStatsScoreAndTime(int finalScore, int time, int moveCount) {
  const int i = GetGameTypeIndex();
  stats.UpdateStats(i, StatsType::gamesWon, 1);
  if (stats.Get(StatsType::topScore, i) < finalScore) stats.UpdateStats(i, StatsType::topScore, finalScore);
  // 0 means no record yet. Without this test a first time of 180 would never be stored, as 0 is
  // not greater than 180. The move count below works the same way.
  if (stats.Get(StatsType::shortestTime, i) == 0) stats.UpdateStats(i, StatsType::shortestTime, time);
  if (stats.Get(StatsType::shortestTime, i) > time) stats.UpdateStats(i, StatsType::shortestTime, time);
  if (stats.Get(StatsType::moves, i) == 0) stats.UpdateStats(i, StatsType::moves, moveCount);
  if (stats.Get(StatsType::moves, i) > moveCount) stats.UpdateStats(i, StatsType::moves, moveCount);
}

// Counts a started, unfinished game as lost, at most once until the counters are reset. isGameWin
// is false past the test, so SetStatsStreak takes its losing branch.
bool ManagerLogic::RecordGameLeft() {
  if (!settings.isGameStarted || isGameWin || lossRecorded_) return false;
  lossRecorded_ = true;
  SetStatsStreak();
  return true;
}

void ManagerLogic::UpdateClock(std::int64_t deltaUs, const std::function<bool()>& blinkHint) {
  if (!settings.isGameStarted || isGameWin || clockWaits_) return;
  timerUs += deltaUs;
  if (display) display->SetTime(TimerWholeSeconds());
  if (IsStandard() && scoreIncreaseTimer.TickUs(deltaUs)) AddScore(SCORE_TIME_DECREASE);
  // The timer is ticked first so that it keeps running even with hints switched off. Further hints
  // are blocked only when blinkHint returns true; if it had nothing to show, the next tick may try
  // again.
  if (hintTimer.TickUs(deltaUs) && settings.isAutoHintSet && isAllowBlinkHint && blinkHint && blinkHint())
    isAllowBlinkHint = false;
}

// Gives the time until UpdateClock next has something to do, or -1 while the clock stands. At
// 2,300,000 the next whole second is 700,000 away; at exactly 2,000,000 it is a full 1,000,000.
std::int64_t ManagerLogic::NextClockChangeUs() const {
  if (!settings.isGameStarted || isGameWin || clockWaits_) return -1;
  std::int64_t next = 1'000'000 - timerUs % 1'000'000;
  if (IsStandard()) next = std::min(next, scoreIncreaseTimer.RemainingUs());
  if (settings.isAutoHintSet && isAllowBlinkHint) next = std::min(next, hintTimer.RemainingUs());
  return std::max<std::int64_t>(next, 0);
}

int ManagerLogic::TimeBonus(float seconds) {
  // Written as a negated test so that NaN gives 0 as well as zero and negative times.
  if (!(seconds > 0.0f)) return 0;
  // Single precision on purpose: after 200 s the bonus is 50 (in double it would be 49).
  const float bonus = 1.0f / seconds * 10000.0f;
  // Compared before the conversion, because a tiny time gives a bonus too large for an int. Below
  // the limit the fraction is cut: 30 s gives 333.
  if (!(bonus < static_cast<float>(MAX_TIME_BONUS))) return MAX_TIME_BONUS;
  return static_cast<int>(std::trunc(bonus));
}

int ManagerLogic::AddScoreTimeBonus() {
  const int bonus = TimeBonus(TimerSeconds());
  score += bonus;
  ShowScore();
  return bonus;
}

// Even numbers are one-card games and odd ones three-card games: Standard 0 and 1, Vegas 2 and 3,
// cumulative Vegas 4 and 5.
int ManagerLogic::GetGameTypeIndex() const { return modes_.scoring * 2 + (IsOneCard() ? 0 : 1); }

bool ManagerLogic::HasDeckTurn() const {
  const int limit = IsCumulative() ? DECK_TURN_LIMIT_VEGAS_CUMULATIVE : DECK_TURN_LIMIT;
  return settings.countDeckTurn < limit;
}

int ManagerLogic::RecyclesLeft() const {
  // -1 says that Standard has no count to show, as distinct from 0, none left.
  if (IsStandard()) return -1;
  const int limit = IsCumulative() ? DECK_TURN_LIMIT_VEGAS_CUMULATIVE : DECK_TURN_LIMIT;
  // Held at 0 when countDeckTurn has gone past the limit.
  return std::max(0, limit - settings.countDeckTurn);
}

}  // namespace solitaire
