#pragma once
// The stored form of the player's settings: the stored fields of GameSettings, in this order, under
// "Setting" (inside PrefMainData). The nine statistic strings are never filled (the statistics live
// under "StatsGame"): always written as "" and ignored when read.

#include <string>

namespace solitaire {

struct RecordPref {
  bool isSoundSet = true;
  bool isStandardSet = true;
  bool isVegasSet = false;
  bool isComulativeVegasSet = false;  // GameSettings.isCumulativeVegasSet
  bool isOneCardSet = false;
  bool isAutoTapMoveSet = true;
  bool isAutoHintSet = true;
  bool isHandSet = false;
  bool isScoreSet = true;
  bool isMoveTimeSet = true;
  bool isEffectSet = true;
  bool isAutoCompleteSet = true;
  bool isCongratsScreenSet = true;
  bool isWinnabilitySet = true;
  int visualPlayBackgroundSet = 0;
  int visualCardBacksSet = 0;
  int visualCardFacesSet = 1;
  int orientationType = 0;  // 0 Auto, 1 Portrait, 2 LandSpace
  std::string data1;        // calendarData[0]: deck text of the current deal
  std::string data2;        // calendarData[1]: its solution text
  int scoreComulativeVegasOne = 0;
  int scoreComulativeVegasThree = 0;
  int countDeckTurn = 0;
  std::string moves;  // the nine statistic strings: always ""
  std::string topScore;
  std::string gamesPlayed;
  std::string gamesWon;
  std::string winRate;
  std::string shortestTime;
  std::string currentWinningStreak;
  std::string currentLosingStreak;
  std::string maxWinningStreak;
  int danceCurrentCounter = 0;

  template <class Io>
  void Fields(Io& io) {
    io("isSoundSet", isSoundSet);
    io("isStandardSet", isStandardSet);
    io("isVegasSet", isVegasSet);
    io("isComulativeVegasSet", isComulativeVegasSet);
    io("isOneCardSet", isOneCardSet);
    io("isAutoTapMoveSet", isAutoTapMoveSet);
    io("isAutoHintSet", isAutoHintSet);
    io("isHandSet", isHandSet);
    io("isScoreSet", isScoreSet);
    io("isMoveTimeSet", isMoveTimeSet);
    io("isEffectSet", isEffectSet);
    io("isAutoCompleteSet", isAutoCompleteSet);
    io("isCongratsScreenSet", isCongratsScreenSet);
    io("isWinnabilitySet", isWinnabilitySet);
    io("visualPlayBackgroundSet", visualPlayBackgroundSet);
    io("visualCardBacksSet", visualCardBacksSet);
    io("visualCardFacesSet", visualCardFacesSet);
    io("orientationType", orientationType);
    io("data1", data1);
    io("data2", data2);
    io("scoreComulativeVegasOne", scoreComulativeVegasOne);
    io("scoreComulativeVegasThree", scoreComulativeVegasThree);
    io("countDeckTurn", countDeckTurn);
    io("moves", moves);
    io("topScore", topScore);
    io("gamesPlayed", gamesPlayed);
    io("gamesWon", gamesWon);
    io("winRate", winRate);
    io("shortestTime", shortestTime);
    io("currentWinningStreak", currentWinningStreak);
    io("currentLosingStreak", currentLosingStreak);
    io("maxWinningStreak", maxWinningStreak);
    io("danceCurrentCounter", danceCurrentCounter);
  }
};

}  // namespace solitaire
