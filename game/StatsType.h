#pragma once
// The nine statistics kept per game type. Updates of moves, topScore, winRate, shortestTime and
// maxWinningStreak replace the value; the others add to it.

namespace solitaire {

enum class StatsType {
  moves = 0,                 // set  fewest moves of a won game (9999: none yet)
  topScore = 1,              // set  best score of a won game
  gamesPlayed = 2,           // add  games started
  gamesWon = 3,              // add  games won
  winRate = 4,               // set  win percentage 0-100
  shortestTime = 5,          // set  shortest winning time in seconds (0: none yet)
  currentWinningStreak = 6,  // add  wins in a row
  currentLosingStreak = 7,   // add  losses in a row
  maxWinningStreak = 8,      // set  longest run of wins
};

inline constexpr int STATS_TYPE_COUNT = 9;

// True for the statistics whose updates add to the stored value.
constexpr bool IsAddedStat(StatsType type) {
  return type == StatsType::gamesPlayed || type == StatsType::gamesWon || type == StatsType::currentWinningStreak ||
         type == StatsType::currentLosingStreak;
}

}  // namespace solitaire
