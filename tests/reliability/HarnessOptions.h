#pragma once
// The one place where the reliability runners say how the app is started: the in-process session's
// options and the real binary's command line. Start-up options that every run needs (a start
// straight on the table, past any logo or consent step) are added here once for both.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/HeadlessSession.h"
#include "platform/consent/ConsentRegion.h"

namespace reliability {

// The screen every run uses, portrait as on a phone.
inline constexpr int kWidth = 1080;
inline constexpr int kHeight = 1920;

// The in-process app on a fresh data folder, every random source seeded with `seed`, no log file
// (errors are read through platform::LogCapture), straight to the table: the start-up's authored
// waits skipped and the consent step answered as outside the consent region.
inline solitaire::SessionOptions SessionOptionsFor(const std::filesystem::path& dataDir, std::uint64_t seed) {
  solitaire::SessionOptions options;
  options.width = kWidth;
  options.height = kHeight;
  options.dataDir = dataDir;
  options.seed = seed;
  options.writeLogFile = false;
  options.noLogo = true;
  options.consentRegion = platform::ConsentRegionOverride::Outside;
  return options;
}

// The real binary, headless, reading driver lines from standard input as they arrive, started the
// same way.
inline std::vector<std::string> BinaryCommandLine(const std::string& binary, const std::filesystem::path& dataDir,
                                                  std::uint64_t seed) {
  return {binary,       "--headless",         "--size",    std::to_string(kWidth) + "x" + std::to_string(kHeight),
          "--data-dir", dataDir.string(),     "--script",  "-",
          "--seed",     std::to_string(seed), "--no-logo", "--consent-region",
          "outside"};
}

}  // namespace reliability
