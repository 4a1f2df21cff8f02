#pragma once
// The real binary as a child process with pipes to its standard input, output and error, for the
// kill runner: lines in, lines out, and a SIGKILL at the moment the runner chooses.

#include <string>
#include <vector>

namespace reliability {

class ChildProcess {
 public:
  // Starts argv[0] with SDL's dummy video and audio drivers; throws std::runtime_error when it cannot.
  explicit ChildProcess(const std::vector<std::string>& argv);
  // Kills the child if it still runs.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void WriteLine(const std::string& line);
  // The next line of standard output, or "<timeout>" / "<eof>".
  std::string ReadLine(int timeoutMs);
  // SIGKILL now, with no further input; waits for the end. Returns the signal number seen (9).
  int Kill();
  // Closes the input and waits for the end (SIGKILL after timeoutMs); returns the exit code, or
  // 128 + the signal that ended it.
  int Finish(int timeoutMs);
  // What the child wrote to standard error so far (complete after Kill or Finish).
  const std::string& Errors() const { return errors_; }

 private:
  void Drain(int fd, std::string& into, int timeoutMs);
  int Reap(bool block);

  int pid_ = -1;
  int in_ = -1, out_ = -1, err_ = -1;
  std::string outBuffer_;
  std::string errors_;
  int code_ = -1;
};

}  // namespace reliability
