#pragma once
// Logging: info, warning and error lines to stderr and, once a file is set, to log.txt in the data
// folder. Sinks let tests read what was logged. Safe to call from any thread.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

const char* ToString(LogLevel level);

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Adds a sink that receives every line from now on; returns a handle for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int handle);

  // Appends every later line to this file (created when missing); an empty path stops file output.
  static void SetFile(const std::filesystem::path& path);
  // Turns the stderr copy on or off (tests that expect errors keep their output quiet).
  static void SetEcho(bool echo);
};

// Collects the lines logged during its lifetime; for tests.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  explicit LogCapture(bool quiet = true);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Line> Lines() const;
  int Count(LogLevel level) const;
  // True when some line of that level contains the text.
  bool Contains(LogLevel level, std::string_view text) const;

 private:
  struct State;
  State* state_;
  int handle_;
  bool restoreEcho_;
};

}  // namespace platform
