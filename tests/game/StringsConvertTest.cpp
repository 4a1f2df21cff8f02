// The clock, thousands and percent text forms.

#include <gtest/gtest.h>

#include "game/StringsConvert.h"

namespace solitaire::test {
namespace {

using KlondikeConvert::StringsConvert;

// Feeds a table of integers through the four StringsConvert number forms and compares each text
// exactly, then checks the comma cutter on plain letters.
TEST(StringsConvert, FormatsClockThousandsAndPercentTexts) {
  struct Case {
    const char* form;
    int value;
    const char* expected;
  };
  // 3725 is 1 hour, 2 minutes and 5 seconds, so "1h:02:05"; below 3600 the hour part is left out,
  // and hours are not padded. The rows from -123 down keep the sign out of the digit groups:
  // counted as a digit, it would give "-,123".
  const Case cases[] = {
      {"clock", 0, "00:00"},
      {"clock", 5, "00:05"},
      {"clock", 59, "00:59"},
      {"clock", 60, "01:00"},
      {"clock", 75, "01:15"},
      {"clock", 3599, "59:59"},
      {"clock", 3600, "1h:00:00"},
      {"clock", 3725, "1h:02:05"},
      {"clock", 36000, "10h:00:00"},
      {"clock", 3659, "1h:00:59"},
      {"thousands", 0, "0"},
      {"thousands", 999, "999"},
      {"thousands", 1000, "1,000"},
      {"thousands", 1234567, "1,234,567"},
      {"thousands", -123, "-123"},
      {"thousands", -1234, "-1,234"},
      {"thousands", -999999, "-999,999"},
      {"percent", 45, "45%"},
      {"percent", 0, "0%"},
      {"percent", 100, "100%"},
      {"double digit", 5, "05"},
      {"double digit", 12, "12"},
      {"double digit", 0, "00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form) + " " + std::to_string(c.value));
    std::string got;
    // A misspelt form matches no branch and leaves `got` empty, which fails because no row expects
    // an empty text.
    if (std::string_view(c.form) == "clock") got = StringsConvert::ConvertToMinutesSeconds(c.value);
    if (std::string_view(c.form) == "thousands") got = StringsConvert::ConvertToComaFormat(c.value);
    if (std::string_view(c.form) == "percent") got = StringsConvert::ConcatPersent(c.value);
    if (std::string_view(c.form) == "double digit") got = StringsConvert::DoubleDigit(c.value);
    EXPECT_EQ(got, c.expected);
  }
  EXPECT_EQ(StringsConvert::ComaCuter("abcdefg"), "a,bcd,efg") << "cuts any text from the right";
  EXPECT_EQ(StringsConvert::ComaCuter("abc"), "abc");
}

}  // namespace
}  // namespace solitaire::test
