/*
 * Sends each log line to stderr, to an optional file and to the registered sinks. Info, Warning
 * and Error all go through Write, which does the stderr and file output under one process-wide
 * mutex, then calls copies of the sinks after releasing it. LogCapture uses the same path: its
 * constructor registers a sink that stores lines under a mutex of its own, and its destructor
 * takes that sink out again.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>

namespace platform {
namespace {

struct LogState {
  std::mutex mutex;
  std::map<int, Log::Sink> sinks;
  // Counts up and is not reused, so an old handle cannot remove a later sink.
  int nextHandle = 1;
  std::unique_ptr<std::ofstream> file;
  bool echo = true;
};

// Built on first use, so logging already works while other static objects are being constructed.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  std::vector<Sink> sinks;
  {
    std::lock_guard lock(s.mutex);
    // The length is passed because a string_view need not end in a null character.
    if (s.echo) std::fprintf(stderr, "[%s] %.*s\n", ToString(level), int(text.size()), text.data());
    if (s.file && *s.file) {
      *s.file << '[' << ToString(level) << "] " << text << '\n';
      // Flushed line by line, so a crash does not lose lines still sitting in the stream's buffer.
      s.file->flush();
    }
    for (auto& [handle, sink] : s.sinks) sinks.push_back(sink);
  }
  // Sinks run outside the lock so that a sink may log or remove itself.
  for (auto& sink : sinks) sink(level, text);
}

int Log::AddSink(Sink sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  int handle = s.nextHandle++;
  s.sinks.emplace(handle, std::move(sink));
  return handle;
}

void Log::RemoveSink(int handle) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.sinks.erase(handle);
}

void Log::SetFile(const std::filesystem::path& path) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Closes the old file before anything else, so an empty path simply ends file output. A path
  // that fails to open leaves a failed stream, which Write skips.
  s.file.reset();
  if (path.empty()) return;
  s.file = std::make_unique<std::ofstream>(path, std::ios::app);
}

void Log::SetEcho(bool echo) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

struct LogCapture::State {
  mutable std::mutex mutex;
  std::vector<Line> lines;
};

LogCapture::LogCapture(bool quiet) : state_(new State), handle_(0), restoreEcho_(false) {
  // The sink captures the state pointer by value, not the LogCapture itself.
  handle_ = Log::AddSink([s = state_](LogLevel level, std::string_view text) {
    std::lock_guard lock(s->mutex);
    s->lines.push_back({level, std::string(text)});
  });
  if (quiet) {
    restoreEcho_ = true;
    Log::SetEcho(false);
  }
}

LogCapture::~LogCapture() {
  Log::RemoveSink(handle_);
  if (restoreEcho_) Log::SetEcho(true);
  delete state_;
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
  std::lock_guard lock(state_->mutex);
  return state_->lines;
}

int LogCapture::Count(LogLevel level) const {
  std::lock_guard lock(state_->mutex);
  int n = 0;
  for (const auto& line : state_->lines) n += line.level == level;
  return n;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  std::lock_guard lock(state_->mutex);
  for (const auto& line : state_->lines)
    if (line.level == level && line.text.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace platform
