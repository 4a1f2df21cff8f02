#pragma once
// The daily-challenge store: which deal belongs to which calendar day and which days were won, the
// month summaries with their medals, and the month names of the whole game. Values live straight in
// the game's key-value store, one entry per key:
//   result of a day   TwoChar(day - 1) + TwoChar(month) + year          int 0 not won, 1 won (2 reads as won)
//   deal of a day     TwoChar(day) + TwoChar(month) + year + "D1"/"D2"  card line / solution line
// A month has a ranking when the result key of its 1st exists; saving a month writes all its days.
// Made afresh by each screen that needs it; it keeps nothing beyond what it was given.

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "settings/GameSettings.h"

namespace platform {
class KeyValueStore;
}

namespace solitaire {

// A month's summary in the tournament list.
class CalendarMonthData {
 public:
  CalendarMonthData() = default;
  CalendarMonthData(int year, int month, solitaire::MedalType medal, int earn, int total)
      : year_(year), month_(month), medal_(medal), earn_(earn), total_(total) {}
  int Year() const { return year_; }
  int Month() const { return month_; }
  solitaire::MedalType Medal() const { return medal_; }
  int Earn() const { return earn_; }
  int Total() const { return total_; }

 private:
  int year_ = -1;
  int month_ = -1;
  solitaire::MedalType medal_ = solitaire::MedalType::None;
  int earn_ = -1;
  int total_ = -1;
};

// What the ranking panel shows of one month.
class CalendarInfoData {
 public:
  CalendarInfoData() = default;
  CalendarInfoData(solitaire::MedalType medal, int needToNext, int earn, int total)
      : medal_(medal), needToNext_(needToNext), earn_(earn), total_(total) {}
  solitaire::MedalType Medal() const { return medal_; }
  int NeedToNext() const { return needToNext_; }
  int Earn() const { return earn_; }
  int Total() const { return total_; }

 private:
  solitaire::MedalType medal_ = solitaire::MedalType::None;
  int needToNext_ = 0;
  int earn_ = -1;
  int total_ = -1;
};

class CalendarIOManager {
 public:
  using MonthRanking = std::array<int, 31>;
  // The first month the tournament list looks at.
  static constexpr int FIRST_MONTH = 10;
  static constexpr int FIRST_YEAR = 2019;

  // The display names of the months, indexed by month - 1.
  static const std::array<std::string, 12> monthName;
  // The name of month 1-12 ("" for any other value).
  static std::string MonthName(int month);
  static std::string MedalName(solitaire::MedalType medal);

  // `today` bounds the tournament list; the deal lists are what a day's first deal is drawn from.
  CalendarIOManager(platform::KeyValueStore& store, const GameSettings& settings,
                    std::chrono::year_month_day today = {}, std::string_view dealsOneCard = {},
                    std::string_view dealsThreeCards = {}, std::uint64_t seed = 0);

  // ---- keys ----
  // n in decimal, with one "0" in front when n <= 8 (so 9 stays "9").
  static std::string TwoChar(int n);
  static std::string ResultKey(int day, int month, int year);
  static std::string DealKey(int day, int month, int year, bool solution);
  static int DaysInMonth(int month, int year);

  // ---- results ----
  bool HasMonthRanking(int month, int year) const;
  // Element i: the value of day i + 1 (0 when missing; a stored value other than 0, 1, 2 reads as 0
  // with one warning, and is stored as 0); elements past the month's length are 0.
  MonthRanking LoadMonthRanking(int month, int year) const;
  void SaveMonthRanking(int month, int year, const MonthRanking& monthRanking);
  static int CountMedals(const MonthRanking& medal);
  // The win of a challenge: the day's value becomes `points` unless it is won already. Returns
  // whether the day counts as won now. Writes the month's keys (and so creates its ranking).
  bool CreditDay(int day, int month, int year, int points);

  // ---- medals (t = calendarRankLevelUp) ----
  // The smallest i with t[i] * monthCount > earn; the number of thresholds when there is none.
  solitaire::MedalType MedalType(int earn, int monthCount) const;
  // t[i] * monthCount - earn for that i; 0 at the top.
  int MedalToNextType(int earn, int monthCount) const;

  // ---- months ----
  CalendarMonthData CreateTournamentData(int month, int year) const;
  // The run of consecutive ranked months beginning at the first ranked month from October 2019,
  // never past today's month.
  std::vector<CalendarMonthData> InitTournament() const;
  // The list's entry of that month (the last one if several); a month outside the list gets its own
  // summary.
  CalendarInfoData GetMonthRankingData(int month, int year, const std::vector<CalendarMonthData>& tournamentData) const;

  // ---- deals ----
  // The day's deal (card line, solution line): the stored pair when it reads as a deal, else one
  // drawn from the deal list of the draw mode in force now, stored, and fixed from then on.
  std::array<std::string, 2> GetDayChallenge(int day, int month, int year);
  // Whether a pair reads as a deal the table can deal.
  static bool IsDealable(const std::array<std::string, 2>& deal);

 private:
  std::array<std::string, 2> DrawDeal();

  platform::KeyValueStore& store_;
  const GameSettings& settings_;
  std::chrono::year_month_day today_;
  std::string_view dealsOneCard_;
  std::string_view dealsThreeCards_;
  std::uint64_t seed_;
};

}  // namespace solitaire
