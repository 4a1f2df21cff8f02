#pragma once
// The stored form of the statistics under "StatsGame": nine strings, each the JSON of one statistic's
// six values in the private_ad wrapper, e.g. "movesData":"{\"private_ad\":[9999,9999,9999,9999,9999,9999]}".

#include <string>

namespace solitaire {

struct StatsData {
  std::string movesData;  // "" the wrapped array of each statistic, in StatsType order
  std::string topScoreData;
  std::string gamesPlayedData;
  std::string gamesWonData;
  std::string winRateData;
  std::string shortestTimeData;
  std::string currentWinningStreakData;
  std::string currentLosingStreakData;
  std::string maxWinningStreakData;

  // The member of a statistic by its StatsType number (0 … 8).
  std::string& Member(int statsType) {
    std::string* members[] = {
        &movesData,           &topScoreData,     &gamesPlayedData,          &gamesWonData,
        &winRateData,         &shortestTimeData, &currentWinningStreakData, &currentLosingStreakData,
        &maxWinningStreakData};
    return *members[statsType];
  }

  template <class Io>
  void Fields(Io& io) {
    io("movesData", movesData);
    io("topScoreData", topScoreData);
    io("gamesPlayedData", gamesPlayedData);
    io("gamesWonData", gamesWonData);
    io("winRateData", winRateData);
    io("shortestTimeData", shortestTimeData);
    io("currentWinningStreakData", currentWinningStreakData);
    io("currentLosingStreakData", currentLosingStreakData);
    io("maxWinningStreakData", maxWinningStreakData);
  }
};

}  // namespace solitaire
