#pragma once
// Floating-point numbers to and from text whatever the C locale: std::to_chars and std::from_chars
// where the C++ library has them for floating point. The web build's library (Emscripten 3.1.6) has
// them for integers only; there snprintf and strtod stand in, which is the same while the C locale's
// decimal point is '.' (the app never changes it).

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace platform {

inline std::from_chars_result ReadDouble(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars)
  return std::from_chars(first, last, value);
#else
  const std::string text(first, last);
  // from_chars takes no leading blank or '+', and no hexadecimal without being asked.
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '+' ||
      text.find_first_of("xX") != std::string::npos)
    return {first, std::errc::invalid_argument};
  char* end = nullptr;
  errno = 0;
  const double read = std::strtod(text.c_str(), &end);
  const char* stop = first + (end - text.c_str());
  if (stop == first) return {first, std::errc::invalid_argument};
  if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
  value = read;
  return {stop, std::errc()};
#endif
}

// The shortest text that reads back as the same float (what std::to_chars writes, give or take the
// form of the exponent).
inline std::to_chars_result WriteFloat(char* first, char* last, float value) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(first, last, value);
#else
  char text[32];
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, double(value));
    if (std::strtof(text, nullptr) == value || digits == 9) break;
  }
  const std::string written(text);
  if (written.size() > std::size_t(last - first)) return {last, std::errc::value_too_large};
  written.copy(first, written.size());
  return {first + written.size(), std::errc()};
#endif
}

}  // namespace platform
