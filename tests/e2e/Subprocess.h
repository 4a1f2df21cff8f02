#pragma once
// Runs a program with pipes to its standard input, output and error, for end-to-end tests that
// drive the real binary line by line.

#include <string>
#include <utility>
#include <vector>

namespace e2e {

class Subprocess {
 public:
  // The program runs with SDL's dummy video and audio drivers; `env` sets variables after those
  // (a run in a real window sets SDL_VIDEODRIVER and DISPLAY there).
  explicit Subprocess(const std::vector<std::string>& argv,
                      const std::vector<std::pair<std::string, std::string>>& env = {});
  ~Subprocess();
  Subprocess(const Subprocess&) = delete;
  Subprocess& operator=(const Subprocess&) = delete;

  void WriteLine(const std::string& line);
  // The next line of standard output, or "<timeout>" / "<eof>".
  std::string ReadLine(int timeoutMs = 10000);
  void CloseInput();
  // Sends the program a signal (SIGTERM, SIGINT, ...).
  void Signal(int signal);
  // Waits for the end (killing the program after timeoutMs) and returns its exit code.
  int Wait(int timeoutMs = 20000);
  // Everything the program wrote to standard error (after Wait).
  const std::string& Errors() const { return errors_; }

 private:
  void Drain(int fd, std::string& into, int timeoutMs);

  int pid_ = -1;
  int in_ = -1, out_ = -1, err_ = -1;
  std::string outBuffer_;
  std::string errors_;
  bool waited_ = false;
  int code_ = -1;
};

}  // namespace e2e
