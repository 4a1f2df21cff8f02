#pragma once
// The in-process driver's dump as plain structs, without a round trip through text.

#include "tests/support/DumpState.h"

namespace platform {
class Driver;
}

namespace testsupport {

DumpState ReadDump(platform::Driver& driver);

}  // namespace testsupport
