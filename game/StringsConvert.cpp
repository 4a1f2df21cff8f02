/*
 * Turns whole numbers into display text, building clock times from two-digit parts and grouping
 * thousands by recursion on the digit string.
 */
#include "game/StringsConvert.h"

namespace solitaire::KlondikeConvert {

std::string StringsConvert::ConvertToMinutesSeconds(int value) {
  std::string prefix;
  if (value >= 3600) {
    const int hours = static_cast<int>(value / 3600.0);
    prefix = std::to_string(hours) + "h:";
    value -= hours * 3600;
  }
  // Also reached after hours are taken off: 3605 leaves 5 and gives "1h:00:05".
  if (value < 60) return prefix + "00:" + DoubleDigit(value);
  const int minutes = static_cast<int>(value / 60.0);
  value -= minutes * 60;
  return prefix + DoubleDigit(minutes) + ":" + DoubleDigit(value);
}

std::string StringsConvert::DoubleDigit(int value) {
  std::string text = std::to_string(value);
  return text.size() == 1 ? "0" + text : text;
}

std::string StringsConvert::ConvertToComaFormat(int value) {
  // The sign goes in front of the grouped digits: cutting "-123" as text would give "-,123".
  if (value < 0) {
    // Dropping the sign from the text rather than negating the number keeps the lowest int valid,
    // since its positive counterpart does not fit an int.
    std::string digits = std::to_string(value).substr(1);
    return "-" + ComaCuter(digits);
  }
  return ComaCuter(std::to_string(value));
}

std::string StringsConvert::ComaCuter(std::string_view value) {
  if (value.size() < 4) return std::string(value);
  // "1234567" splits into "1234" and "567"; the first part becomes "1,234", giving "1,234,567".
  return ComaCuter(value.substr(0, value.size() - 3)) + "," + std::string(value.substr(value.size() - 3));
}

std::string StringsConvert::ConcatPersent(int value) { return std::to_string(value) + "%"; }

}  // namespace solitaire::KlondikeConvert
