/*
 * Starts a program with fork and execv, its three standard streams joined to pipes, and talks to
 * it a line at a time. WriteLine feeds its input, and ReadLine cuts lines from a buffer that keeps
 * whatever arrived beyond the newline. Wait ends the conversation: it closes the input, collects
 * the remaining output, reaps the process and stores the exit code, which later calls return.
 * Standard error is gathered only there.
 */
#include "tests/e2e/Subprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace e2e {

Subprocess::Subprocess(const std::vector<std::string>& argv,
                       const std::vector<std::pair<std::string, std::string>>& env) {
  int inPipe[2], outPipe[2], errPipe[2];
  if (pipe(inPipe) || pipe(outPipe) || pipe(errPipe)) throw std::runtime_error("pipe failed");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    dup2(inPipe[0], 0);
    dup2(outPipe[1], 1);
    dup2(errPipe[1], 2);
    // The originals go once they are duplicated. If the child kept the write end of its own input,
    // it would never see end of file there.
    for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) close(fd);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // No window and no sound card, whatever the machine has: the runs are headless or test the
    // message given when there is no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    execv(args[0], args.data());
    // Reached only when execv fails. _exit skips the exit handlers and buffered output copied from
    // the parent.
    _exit(127);
  }
  // While the parent held these write ends open, reading the program's output could never reach
  // end of file.
  close(inPipe[0]);
  close(outPipe[1]);
  close(errPipe[1]);
  in_ = inPipe[1];
  out_ = outPipe[0];
  err_ = errPipe[0];
  // Writing to a program that has ended then fails with an error instead of killing the test
  // process; this holds for the whole process.
  signal(SIGPIPE, SIG_IGN);
}

Subprocess::~Subprocess() {
  if (!waited_) Wait(1000);
  for (int fd : {in_, out_, err_})
    if (fd >= 0) close(fd);
}

void Subprocess::WriteLine(const std::string& line) {
  std::string text = line + "\n";
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t n = write(in_, p, left);
    if (n <= 0) return;
    p += n;
    left -= std::size_t(n);
  }
}

std::string Subprocess::ReadLine(int timeoutMs) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    std::size_t newline = outBuffer_.find('\n');
    if (newline != std::string::npos) {
      std::string line = outBuffer_.substr(0, newline);
      outBuffer_.erase(0, newline + 1);
      return line;
    }
    int left =
        int(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
    if (left <= 0) return "<timeout>";
    pollfd p{out_, POLLIN, 0};
    if (poll(&p, 1, left) <= 0) return "<timeout>";
    char buffer[4096];
    ssize_t n = read(out_, buffer, sizeof buffer);
    if (n <= 0) return "<eof>";
    outBuffer_.append(buffer, std::size_t(n));
  }
}

void Subprocess::CloseInput() {
  if (in_ >= 0) close(in_);
  in_ = -1;
}

void Subprocess::Signal(int signal) {
  if (!waited_) kill(pid_, signal);
}

void Subprocess::Drain(int fd, std::string& into, int timeoutMs) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    int left =
        int(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
    if (left <= 0) return;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, left) <= 0) return;
    char buffer[4096];
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return;
    into.append(buffer, std::size_t(n));
  }
}

int Subprocess::Wait(int timeoutMs) {
  if (waited_) return code_;
  CloseInput();
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  int status = 0;
  for (;;) {
    // Emptied on every round, since a program blocked on a full pipe could never exit.
    Drain(out_, outBuffer_, 20);
    Drain(err_, errors_, 20);
    pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) break;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
      break;
    }
  }
  Drain(err_, errors_, 50);
  waited_ = true;
  // A death by signal is reported as a shell does: SIGKILL, 9, gives 137.
  code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return code_;
}

}  // namespace e2e
