#pragma once
// Readable names of C++ types for log lines ("solitaire::CardMove" rather than a mangled name).

#include <string>
#include <typeinfo>

namespace platform {

std::string TypeName(const std::type_info& type);

}  // namespace platform
