/*
 * Provides local time as a count of microseconds, taken from the system or from a set value. Now
 * chooses between the two, and NowFields, Today and SetToday build on it, so they all follow a set
 * time. Fields and FromFields convert between that count and calendar parts.
 */
#include "platform/device/Clock.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace platform {

using namespace std::chrono;

Clock::LocalTime Clock::SystemNow() {
  auto now = system_clock::now();
  std::time_t wall = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&wall, &local);
  // The offset of local time from UTC at this moment, daylight saving included.
  auto offset = seconds(local.tm_gmtoff);
  // Adding the offset makes the count read as wall time: 10:00 UTC in a zone two hours ahead
  // becomes 12:00.
  return LocalTime(duration_cast<microseconds>(now.time_since_epoch()) + duration_cast<microseconds>(offset));
}

Clock::LocalTime Clock::Now() const { return set_ ? *set_ : SystemNow(); }

Clock::DateTime Clock::NowFields() const { return Fields(Now()); }

year_month_day Clock::Today() const { return year_month_day(floor<days>(Now())); }

void Clock::SetNow(LocalTime time) { set_ = time; }

bool Clock::SetToday(year_month_day day) {
  if (!day.ok()) return false;
  LocalTime now = Now();
  // The time since local midnight. A clock showing 2024-03-05 14:30 and given 2024-04-01 ends at
  // 2024-04-01 14:30, and from then on it is a set clock, even if it followed the system before.
  auto timeOfDay = now - floor<days>(now);
  set_ = LocalTime(local_days(day).time_since_epoch() + timeOfDay);
  return true;
}

void Clock::Advance(microseconds step) {
  if (set_) *set_ += step;
}

void Clock::UseSystemTime() { set_.reset(); }

std::optional<year_month_day> Clock::ParseDate(std::string_view text) {
  // The length is tested first, so the fixed positions used below lie inside the text.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  // Checks every character itself, since from_chars alone would accept a minus sign or stop early
  // at a letter.
  auto number = [&](size_t from, size_t length, int& out) {
    for (size_t i = from; i < from + length; ++i)
      if (text[i] < '0' || text[i] > '9') return false;
    return std::from_chars(text.data() + from, text.data() + from + length, out).ec == std::errc();
  };
  int y = 0, m = 0, d = 0;
  if (!number(0, 4, y) || !number(5, 2, m) || !number(8, 2, d)) return std::nullopt;
  year_month_day day{year(y), month(static_cast<unsigned>(m)), std::chrono::day(static_cast<unsigned>(d))};
  // Rejects well-formed text that names no real day, such as 2023-02-29.
  if (!day.ok()) return std::nullopt;
  return day;
}

std::string Clock::FormatDate(year_month_day day) {
  char text[16];
  std::snprintf(text, sizeof(text), "%04d-%02u-%02u", int(day.year()), unsigned(day.month()), unsigned(day.day()));
  return text;
}

Clock::DateTime Clock::Fields(LocalTime time) {
  // floor rounds towards the past, so the time of day is never negative: one microsecond before
  // 1970 gives 1969-12-31 23:59:59.999999.
  auto dayStart = floor<days>(time);
  year_month_day date(dayStart);
  hh_mm_ss<microseconds> clock(time - dayStart);
  DateTime fields;
  fields.year = int(date.year());
  fields.month = int(unsigned(date.month()));
  fields.day = int(unsigned(date.day()));
  fields.hour = int(clock.hours().count());
  fields.minute = int(clock.minutes().count());
  fields.second = int(clock.seconds().count());
  fields.microsecond = int(clock.subseconds().count());
  return fields;
}

Clock::LocalTime Clock::FromFields(const DateTime& fields) {
  year_month_day date{year(fields.year), month(static_cast<unsigned>(fields.month)),
                      day(static_cast<unsigned>(fields.day))};
  // The time parts are added as durations, so an hour of 25 carries over to 01:00 the next day.
  return LocalTime(local_days(date).time_since_epoch() + hours(fields.hour) + minutes(fields.minute) +
                   seconds(fields.second) + microseconds(fields.microsecond));
}

}  // namespace platform
