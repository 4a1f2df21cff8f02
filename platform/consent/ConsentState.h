#pragma once
// The answer stored for one consent key (and for the terms of service): not asked yet, refused, or
// given. The numbers are what the consent store writes; Yes is 2.

#include <string_view>

namespace platform {

enum class ConsentState { NotAsked = 0, No = 1, Yes = 2 };

// "NotAsked", "No", "Yes" (for logs and the driver's dump).
std::string_view ConsentStateName(ConsentState state);

}  // namespace platform
