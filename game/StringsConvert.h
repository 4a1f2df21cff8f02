#pragma once
// Text forms of the numbers the game shows: clock times, thousands separators and percentages.

#include <string>
#include <string_view>

namespace solitaire::KlondikeConvert {

class StringsConvert {
 public:
  // Seconds as a clock: "00:05", "01:15", "1h:02:05", "10h:00:00".
  static std::string ConvertToMinutesSeconds(int value);
  // Decimal text with a "0" put in front of a one-character text: 5 gives "05", 12 gives "12".
  static std::string DoubleDigit(int value);
  // Decimal text with "," between groups of three digits: 1234567 gives "1,234,567". A negative
  // number keeps its sign in front of the groups (-1234 gives "-1,234").
  static std::string ConvertToComaFormat(int value);
  // A text of fewer than 4 characters as it is; otherwise ComaCuter of all but the last 3 characters,
  // ",", and the last 3 characters.
  static std::string ComaCuter(std::string_view value);
  // Decimal text followed by "%": 45 gives "45%".
  static std::string ConcatPersent(int value);
};

}  // namespace solitaire::KlondikeConvert
