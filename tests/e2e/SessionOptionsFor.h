#pragma once
// The options of an in-process test session: a fresh data folder of the test's own (under the
// process's temporary folder), the given seed, no log file, no logo, and the consent step out of the
// way (a region outside consent law). Tests change what they need after.

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/HeadlessSession.h"
#include "platform/consent/ConsentRegion.h"
#include "tests/support/TempFolder.h"

namespace e2e {

inline solitaire::SessionOptions SessionOptionsFor(const std::string& folder, std::uint64_t seed) {
  solitaire::SessionOptions options;
  options.dataDir = testsupport::ProcessTempPath(folder);
  std::filesystem::remove_all(options.dataDir);
  options.seed = seed;
  options.writeLogFile = false;
  options.noLogo = true;
  options.consentRegion = platform::ConsentRegionOverride::Outside;
  return options;
}

}  // namespace e2e
