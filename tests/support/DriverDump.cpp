/*
 * Passes the driver's JSON to the same FromJson that text dumps end in.
 */
#include "tests/support/DriverDump.h"

#include <nlohmann/json.hpp>

#include "platform/headless/Driver.h"
#include "tests/support/DumpStateJson.h"

namespace testsupport {

DumpState ReadDump(platform::Driver& driver) { return FromJson(driver.Dump()); }

}  // namespace testsupport
