// The challenge store: its keys, the medal rule, the month summaries and the tournament list, and
// the deal of a day, on an in-memory game store.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/CalendarIOManager.h"
#include "engine/SolutionAsset.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "settings/GameSettings.h"

namespace solitaire {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;
using std::chrono::year_month_day;

// A file that can't be opened gives an empty string, not a failure here, so a wrong data folder
// only shows up later, in the tests that use the deal lists.
std::string ReadData(const char* name) {
  std::ifstream in(std::string(SOLITAIRE_TEST_DATA_DIR) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The managers come and go while the store stays. Each Io call builds a new manager on the same
// store, so a test that calls Io again checks what was kept rather than one object's memory.
// Settings and deal texts can be changed between calls, as they are passed in each time.
struct Store {
  platform::KeyValueStore store;
  GameSettings settings = GameSettings::Authored();
  std::string one = ReadData("deals-draw-one.txt");
  std::string three = ReadData("deals-draw-three.txt");
  CalendarIOManager Io(year_month_day today = year(2020) / 3 / 15, std::uint64_t seed = 1) {
    return CalendarIOManager(store, settings, today, one, three, seed);
  }
  // The month's result keys, every day won `won` times out of its days (the first `won` days).
  void Rank(int m, int y, int won) {
    // Starts all zero, so the days past `won` are saved as not won. The indexing is unchecked:
    // `won` must not exceed the array's length.
    CalendarIOManager::MonthRanking r{};
    for (int i = 0; i < won; ++i) r[static_cast<std::size_t>(i)] = 1;
    Io().SaveMonthRanking(m, y, r);
  }
};

TEST(CalendarKeys, DaysAndMonthsFollowTheTwoCharacterRuleAndTheDealKeysUseTheDayNumber) {
  struct Case {
    int d, m, y;
    const char* result;
    const char* deal;
  };
  // A number below 9 gets a leading zero, while 9 itself stays one character. The result key
  // counts days from 0 and the deal key from 1: 10 September 2020 has day index 9 and month 9,
  // giving "992020", but its deal key starts with "109".
  const Case cases[] = {
      {1, 1, 2020, "00012020", "01012020D1"}, {9, 3, 2021, "08032021", "9032021D1"},
      {10, 9, 2020, "992020", "1092020D1"},   {31, 12, 2019, "30122019", "31122019D1"},
      {9, 9, 2020, "0892020", "992020D1"},    {10, 12, 2019, "9122019", "10122019D1"},
      {5, 3, 2020, "04032020", "05032020D1"}, {10, 10, 2020, "9102020", "10102020D1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d));
    EXPECT_EQ(CalendarIOManager::ResultKey(c.d, c.m, c.y), c.result);
    EXPECT_EQ(CalendarIOManager::DealKey(c.d, c.m, c.y, false), c.deal);
    // The second key differs only in its ending, so the last two characters of the expected D1 key
    // are cut off and D2 is put in their place.
    EXPECT_EQ(CalendarIOManager::DealKey(c.d, c.m, c.y, true),
              std::string(c.deal, std::string(c.deal).size() - 2) + "D2");
  }
  EXPECT_EQ(CalendarIOManager::MonthName(2), "February");
  EXPECT_EQ(CalendarIOManager::MonthName(13), "");
}

TEST(CalendarMedals, TheSmallestThresholdAboveTheEarnDecidesTheMedalAndWhatIsMissing) {
  Store s;
  s.settings.calendarRankLevelUp = {10, 20, 28};
  CalendarIOManager io = s.Io();
  struct Case {
    int earn, count;
    MedalType medal;
    int next;
  };
  // The thresholds grow with the number of months: for two months they are 20, 40 and 56, so 25
  // earned is Bronze with 40 - 25 = 15 missing. A threshold reached exactly counts as passed, and
  // past the last one nothing is missing.
  const Case cases[] = {{0, 1, MedalType::None, 10},   {9, 1, MedalType::None, 1},    {10, 1, MedalType::Bronze, 10},
                        {19, 1, MedalType::Bronze, 1}, {20, 1, MedalType::Silver, 8}, {28, 1, MedalType::Gold, 0},
                        {31, 1, MedalType::Gold, 0},   {25, 2, MedalType::Bronze, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE("earn " + std::to_string(c.earn) + " months " + std::to_string(c.count));
    EXPECT_EQ(io.MedalType(c.earn, c.count), c.medal);
    EXPECT_EQ(io.MedalToNextType(c.earn, c.count), c.next);
  }
}

TEST(CalendarMonths, AMonthLoadsItsOwnDaysAndAStoredValueOutOfRangeReadsAsNotWonWithOneWarning) {
  Store s;
  s.Rank(2, 2021, 28);  // every day of February 2021 won
  // Written straight to the store, past SaveMonthRanking: 2 is a valid value, 7 and -1 are not.
  s.store.SetInt(CalendarIOManager::ResultKey(3, 2, 2021), 2);
  s.store.SetInt(CalendarIOManager::ResultKey(4, 2, 2021), 7);
  s.store.SetInt(CalendarIOManager::ResultKey(5, 2, 2021), -1);
  platform::LogCapture log;
  CalendarIOManager::MonthRanking r = s.Io().LoadMonthRanking(2, 2021);
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
  // Days are indexed from 0, so the 3rd is r[2].
  EXPECT_EQ(r[2], 2);
  EXPECT_EQ(r[3], 0);
  EXPECT_EQ(r[4], 0);
  EXPECT_EQ(r[28] + r[29] + r[30], 0);
  // Values are summed, not days counted: 25 days at 1 plus the 3rd at 2 make 27.
  EXPECT_EQ(CalendarIOManager::CountMedals(r), 27);
  // A new manager loads the same month again, and the warning count below must not move.
  EXPECT_EQ(s.Io().LoadMonthRanking(2, 2021), r);
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1) << "the damage is reported once";
  EXPECT_TRUE(s.Io().HasMonthRanking(2, 2021));
  EXPECT_FALSE(s.Io().HasMonthRanking(3, 2021));
  // A leap February has 29 days; a century that is not a leap year has 28.
  EXPECT_EQ(CalendarIOManager::DaysInMonth(2, 2024), 29);
  EXPECT_EQ(CalendarIOManager::DaysInMonth(2, 2100), 28);
}

TEST(CalendarTournament, TheRunOfRankedMonthsEndsAtAGapAndAMonthOutsideItIsSummedFromItsOwnDays) {
  Store s;
  s.Rank(11, 2019, 3);
  s.Rank(12, 2019, 12);
  s.Rank(2, 2020, 5);
  CalendarIOManager io = s.Io(year(2020) / 3 / 15);
  // January 2020 has no record, so the run stops at December even though February is ranked and
  // today is in March.
  std::vector<CalendarMonthData> list = io.InitTournament();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Month(), 11);
  EXPECT_EQ(list[1].Month(), 12);
  EXPECT_EQ(list[1].Earn(), 12);
  EXPECT_EQ(list[1].Medal(), MedalType::Bronze);
  EXPECT_EQ(list[1].Total(), 31);
  // February 2020 lies after the gap: its own days, never the "-1/-1" of no record.
  CalendarInfoData february = io.GetMonthRankingData(2, 2020, list);
  EXPECT_EQ(february.Earn(), 5);
  EXPECT_EQ(february.Total(), 29);
  // With 5 earned, 5 more reach the first authored threshold of 10.
  EXPECT_EQ(february.NeedToNext(), 5);
}

TEST(CalendarTournament, WithNoRankedMonthTheSearchEndsAtTodaysMonthWithAnEmptyList) {
  Store s;
  EXPECT_TRUE(s.Io(year(2019) / 5 / 1).InitTournament().empty());
  EXPECT_TRUE(s.Io(year(2100) / 12 / 31).InitTournament().empty());
  s.Rank(3, 2031, 1);  // a month after today is never in the list
  EXPECT_TRUE(s.Io(year(2030) / 1 / 1).InitTournament().empty());
}

TEST(CalendarDeals, ADaysDealIsFixedOnceDrawnWhateverTheDrawModeLater) {
  Store s;
  s.settings.isOneCardSet = true;
  // The braces pass a zero date instead of the default one; the day wanted is given in the call
  // itself.
  std::array<std::string, 2> first = s.Io({}, 1).GetDayChallenge(5, 3, 2020);
  EXPECT_TRUE(CalendarIOManager::IsDealable(first));
  EXPECT_EQ(s.store.GetString("05032020D1"), first[0]);
  EXPECT_EQ(s.store.GetString("05032020D2"), first[1]);
  s.settings.isOneCardSet = false;
  // Both the draw mode and the seed differ from the first opening, so an equal deal must come from
  // the stored keys, not from a repeated draw.
  EXPECT_EQ(s.Io({}, 99).GetDayChallenge(5, 3, 2020), first);
  // Drawn from the draw-one list, in force at the first opening.
  SolutionAsset one(true, s.one, s.three);
  bool inList = false;
  for (int k = 0; k < one.Count() && !inList; ++k) inList = one.GetAt(k) == first;
  EXPECT_TRUE(inList);
}

TEST(CalendarDeals, ADamagedStoredDealIsDrawnAgainWithOneWarningAndNoDealListMakesOneWithOneError) {
  Store s;
  s.store.SetString("05032020D1", "3:3:0:1*not a deal");
  s.store.SetString("05032020D2", "2:25:-1");
  {
    // The inner scope ends this capture before the next begins, so each counts only its own
    // messages.
    platform::LogCapture log;
    std::array<std::string, 2> deal = s.Io().GetDayChallenge(5, 3, 2020);
    EXPECT_TRUE(CalendarIOManager::IsDealable(deal));
    EXPECT_EQ(s.store.GetString("05032020D1"), deal[0]);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
  }
  s.one.clear();
  s.three.clear();
  platform::LogCapture log;
  // Another day is needed: the 5th now has a good stored deal, which would be returned without
  // needing a list.
  std::array<std::string, 2> made = s.Io().GetDayChallenge(6, 3, 2020);
  EXPECT_TRUE(CalendarIOManager::IsDealable(made));
  EXPECT_FALSE(made[1].empty());
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
}

TEST(CalendarCredit, AWinCreditsItsDayOnceAndADayCreditedKeepsItsValue) {
  Store s;
  CalendarIOManager io = s.Io();
  EXPECT_TRUE(io.CreditDay(31, 3, 2020, 1));
  EXPECT_TRUE(io.HasMonthRanking(3, 2020));  // the whole month's keys are written
  EXPECT_EQ(io.LoadMonthRanking(3, 2020)[30], 1);
  // Changes the value behind the manager's back. The same `io` must then report 2, which shows
  // both that crediting again doesn't overwrite it and that loading reads the store afresh.
  s.store.SetInt(CalendarIOManager::ResultKey(31, 3, 2020), 2);
  // Crediting a day already won still returns true; false is for a date that doesn't exist, and
  // that call leaves no month record behind.
  EXPECT_TRUE(io.CreditDay(31, 3, 2020, 1));
  EXPECT_EQ(io.LoadMonthRanking(3, 2020)[30], 2);
  EXPECT_FALSE(io.CreditDay(31, 2, 2020, 1));  // no such day
  EXPECT_FALSE(io.HasMonthRanking(2, 2020));
}

}  // namespace
}  // namespace solitaire
