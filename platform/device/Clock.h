#pragma once
// The device's local date and time. Everything in the app that needs "now" or "today" reads it here,
// so tests and the headless driver can set the date. By default it follows the system clock in the
// local time zone; once set it holds the set time and moves only by Advance (the headless loop advances
// it with real frame time), so a run with a set date is repeatable.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Clock {
 public:
  using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

  // The local date and time broken into fields.
  struct DateTime {
    int year = 1970;      // e.g. 2024
    int month = 1;        // 1-12
    int day = 1;          // 1-31
    int hour = 0;         // 0-23
    int minute = 0;       // 0-59
    int second = 0;       // 0-59
    int microsecond = 0;  // 0-999999
  };

  LocalTime Now() const;
  DateTime NowFields() const;
  std::chrono::year_month_day Today() const;

  // From now on the clock shows `time` (plus whatever Advance adds).
  void SetNow(LocalTime time);
  // Sets the date and keeps the time of day the clock shows now. An invalid date is ignored (false).
  bool SetToday(std::chrono::year_month_day day);
  // Moves a set clock forward (or back, for a negative step); a clock following the system is unmoved.
  void Advance(std::chrono::microseconds step);
  // Back to the system clock.
  void UseSystemTime();
  bool IsSet() const { return set_.has_value(); }

  // "YYYY-MM-DD" (the driver's set-date form) to a valid date, or none.
  static std::optional<std::chrono::year_month_day> ParseDate(std::string_view text);
  // The date as "YYYY-MM-DD".
  static std::string FormatDate(std::chrono::year_month_day day);
  static DateTime Fields(LocalTime time);
  static LocalTime FromFields(const DateTime& fields);
  // The system's local time now, whatever the clock is set to.
  static LocalTime SystemNow();

 private:
  std::optional<LocalTime> set_;
};

}  // namespace platform
