#pragma once
// The dump's JSON into the structs, for the readers that already hold it parsed (the in-process
// driver). Declared with the JSON library's forward header only.

#include <nlohmann/json_fwd.hpp>

#include "tests/support/DumpState.h"

namespace testsupport {

DumpState FromJson(const nlohmann::ordered_json& state);

}  // namespace testsupport
