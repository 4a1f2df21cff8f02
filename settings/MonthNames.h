#pragma once
// The display names of the months, indexed by month - 1: the one table of the game (the calendar's
// title and day labels, the daily result window's date).

#include <array>
#include <string_view>

namespace solitaire {

inline constexpr std::array<std::string_view, 12> MONTH_NAMES = {"January",   "February", "March",    "April",
                                                                 "May",       "June",     "July",     "August",
                                                                 "September", "October",  "November", "December"};

}  // namespace solitaire
