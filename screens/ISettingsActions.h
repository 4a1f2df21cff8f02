#pragma once
// What the settings, picker and statistics windows ask of the game: applying the settings to the
// table, the scoring changes that touch the running game, and the statistics with the daily
// results they are totalled from. The table's controller implements it and claims it among the
// scene's instances; the windows find it there when they act (none: they change the settings only).

#include <array>

namespace solitaire {

class ISettingsActions {
 public:
  static constexpr int GAME_TYPES = 6;
  using Figures = std::array<int, GAME_TYPES>;
  // The statistics by their stored order (moves, topScore, gamesPlayed, gamesWon, winRate,
  // shortestTime, currentWinningStreak, currentLosingStreak, maxWinningStreak).
  enum class Stat {
    Moves,
    TopScore,
    GamesPlayed,
    GamesWon,
    WinRate,
    ShortestTime,
    CurrentWinning,
    CurrentLosing,
    MaxWinning
  };

  virtual ~ISettingsActions() = default;
  // Stores the settings record.
  virtual void SaveSettings() = 0;
  // Background, card backs, layout and the counters' visibility follow the settings now.
  virtual void ApplyViewSettings() = 0;
  // The cards on the table are drawn again in the chosen face set.
  virtual void ChangeCardFace() = 0;
  // Both carried cumulative scores become 0, and so does the running score of a cumulative game.
  virtual void ResetCumulativeScore() = 0;
  // A scoring change accepted with "start a new game": the saved game is dropped and the next deal
  // (a new one, or the same daily challenge again) is played in the new modes.
  virtual void StartWithNewModes() = 0;
  // The auto-complete setting was switched on: the running game may offer the button again.
  virtual void AllowAutoComplete() = 0;

  virtual Figures StatFigures(Stat stat) const = 0;
  virtual void SetStat(int gameType, Stat stat, int value) = 0;
  // Every statistic back to its initial value; a running, started game stays counted as played.
  virtual void ResetStats() = 0;
  // The stored result of a daily challenge day (0 not won, 1 won; 2 also reads as won elsewhere).
  virtual int DailyResult(int day, int month, int year) const = 0;
};

}  // namespace solitaire
