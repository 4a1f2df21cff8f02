#pragma once
// The stored key of a daily challenge's result: the day index (day - 1), the month and the year, the
// first two with a "0" before them when they are 8 or less. The 5th of March 2020 is "04032020", the
// 10th "9032020". The calendar's store and the table view's credit of a won challenge both use it.

#include <string>

namespace solitaire::DailyResultKey {

// A number with a "0" before it when it is 8 or less; larger numbers as they are.
inline std::string TwoChar(int n) { return (n <= 8 ? "0" : "") + std::to_string(n); }

inline std::string Of(int day, int month, int year) { return TwoChar(day - 1) + TwoChar(month) + std::to_string(year); }

}  // namespace solitaire::DailyResultKey
