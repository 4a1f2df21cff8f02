// Driver scripts run on the real app headless, in a temporary data folder of their own.
//
// So that fuzzing is safe and each input stays short, this harness (not the driver) rewrites the
// lines before the driver sees them: `screenshot PATH` is skipped and `dump PATH` becomes `dump -`
// (no file is written outside the temporary folder; the output goes to a string), waits, frame counts
// and drag times are capped (kMaxWait, kMaxFrames, kMaxDrag), `resize` sizes are capped at kMaxSide
// pixels, and the run stops after kMaxLines lines or kMaxGameTime seconds of game time. Every other
// line, malformed ones included, reaches the driver as written.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/Driver.h"
#include "tests/fuzz/AppRun.h"
#include "tests/fuzz/FuzzEntries.h"

namespace solitaire::fuzz {
namespace {

constexpr double kMaxWait = 4.0;
constexpr long long kMaxFrames = 240;
constexpr double kMaxDrag = 1.0;
constexpr long long kMaxSide = 2400;
constexpr std::size_t kMaxLines = 48;
constexpr double kMaxGameTime = 12.0;
constexpr double kFrameSeconds = 1.0 / 60.0;

// The line as the driver is to see it, and the game time it may take; false to skip it.
bool Rewrite(std::string_view raw, std::string& line, double& gameTime) {
  line.assign(raw);
  gameTime = 0;
  std::vector<std::string_view> words = platform::Driver::Words(raw);
  if (words.empty()) return true;
  const std::string_view command = words[0];
  if (command == "screenshot") return false;
  if (command == "dump") {
    line = "dump -";
    return true;
  }
  double value = 0;
  long long whole = 0;
  if (command == "wait" && words.size() == 2 && platform::Driver::ParseNumber(words[1], value) && value >= 0) {
    value = std::min(value, kMaxWait);
    line = "wait " + std::to_string(value);
    gameTime = value;
  } else if (command == "frames" && words.size() == 2 && platform::Driver::ParseInteger(words[1], whole) &&
             whole >= 0) {
    whole = std::min(whole, kMaxFrames);
    line = "frames " + std::to_string(whole);
    gameTime = double(whole) * kFrameSeconds;
  } else if (command == "drag" && words.size() == 6 && platform::Driver::ParseNumber(words[5], value) && value >= 0) {
    value = std::min(value, kMaxDrag);
    line = "drag";
    for (std::size_t i = 1; i < 5; ++i) line += " " + std::string(words[i]);
    line += " " + std::to_string(value);
    gameTime = value;
  } else if (command == "resize" && words.size() == 3) {
    long long w = 0, h = 0;
    if (platform::Driver::ParseInteger(words[1], w) && platform::Driver::ParseInteger(words[2], h))
      line = "resize " + std::to_string(std::min(w, kMaxSide)) + " " + std::to_string(std::min(h, kMaxSide));
  } else if (command == "tap" || command == "key" || command == "tap-card" || command == "drag-card" ||
             command == "tap-node" || command == "tap-text" || command == "shortcut") {
    gameTime = 2 * kFrameSeconds;
  }
  return true;
}

}  // namespace

int FuzzDriverScript(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines;
  double gameTime = 0;
  std::size_t start = 0;
  while (start <= text.size() && lines.size() < kMaxLines && gameTime <= kMaxGameTime) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line;
    double lineTime = 0;
    if (Rewrite(text.substr(start, end - start), line, lineTime)) {
      lines.push_back(std::move(line));
      gameTime += lineTime;
    }
    start = end + 1;
  }
  RunAppLines("driver", nullptr, lines);
  return 0;
}

}  // namespace solitaire::fuzz
