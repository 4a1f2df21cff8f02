/*
 * Exercises Clock in its two modes: following the system time, and standing at a set time that
 * moves only when told. Setting a time or date enters the second mode, and UseSystemTime goes back
 * to the first. Parsing and formatting dates need no clock object.
 */
#include "platform/device/Clock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>

namespace platform {
namespace {

using namespace std::chrono;

TEST(Clock, FollowsTheSystemUntilSet) {
  Clock clock;
  EXPECT_FALSE(clock.IsSet());
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  Clock::DateTime fields = clock.NowFields();
  // Run over midnight, the day may differ by one; the year and the hour are checked loosely the same way.
  EXPECT_EQ(fields.year, local.tm_year + 1900);
  // The tm structure counts months from 0 and years from 1900, hence the offsets.
  EXPECT_EQ(fields.month, local.tm_mon + 1);
  EXPECT_NEAR(fields.day, local.tm_mday, 1);
  // Compared as minutes since midnight, so that a minute turning between the two readings passes
  // even when the hour turns with it: 10:59 is 659 and 11:00 is 660.
  EXPECT_NEAR(fields.hour * 60 + fields.minute, local.tm_hour * 60 + local.tm_min, 1);
}

TEST(Clock, SetDateKeepsTheTimeOfDayAndAdvancesOnlyWhenTold) {
  Clock clock;
  // Half a second before midnight, so the 500 ms step further down lands exactly on the next day.
  clock.SetNow(Clock::FromFields({2024, 3, 15, 23, 59, 59, 500000}));
  ASSERT_TRUE(clock.SetToday(2024y / January / 1));
  EXPECT_EQ(clock.Today(), 2024y / January / 1);
  Clock::DateTime fields = clock.NowFields();
  EXPECT_EQ(fields.hour, 23);
  EXPECT_EQ(fields.second, 59);
  EXPECT_EQ(fields.microsecond, 500000);

  Clock::LocalTime before = clock.Now();
  EXPECT_EQ(clock.Now(), before) << "a set clock stands still";
  clock.Advance(milliseconds(500));
  EXPECT_EQ(clock.Today(), 2024y / January / 2) << "advancing past midnight changes the day";

  // 2023 has no 29 February; the refused date leaves the clock's day untouched.
  EXPECT_FALSE(clock.SetToday(2023y / February / 29));
  EXPECT_EQ(clock.Today(), 2024y / January / 2);
  clock.UseSystemTime();
  EXPECT_FALSE(clock.IsSet());
}

TEST(Clock, ParsesOnlyValidDates) {
  struct Case {
    const char* text;
    std::optional<year_month_day> expected;
  };
  // The form is strict, so a missing zero, a trailing character or a sign in the year fails. A
  // well-formed date must also exist.
  const Case cases[] = {
      {"2024-03-15", 2024y / March / 15}, {"2024-02-29", 2024y / February / 29},
      {"2023-02-29", std::nullopt},       {"2024-13-01", std::nullopt},
      {"2024-3-15", std::nullopt},        {"2024-03-15x", std::nullopt},
      {"+024-03-15", std::nullopt},       {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Clock::ParseDate(c.text), c.expected);
  }
  EXPECT_EQ(Clock::FormatDate(2020y / September / 9), "2020-09-09");
}

}  // namespace
}  // namespace platform
