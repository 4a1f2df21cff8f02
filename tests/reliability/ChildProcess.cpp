/*
 * Starts a program with its three standard streams on pipes and talks to it line by line until it
 * exits or is killed. Output is collected in two buffers that reading, finishing and killing all
 * fill, so the child is not left stuck on a full pipe while the caller waits. The exit code is
 * negative until the child has been reaped; from then on no signal is sent to its pid, which the
 * system may have given to another process.
 */
#include "tests/reliability/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace reliability {

namespace {
// Milliseconds until the deadline, negative once it has passed.
int Left(std::chrono::steady_clock::time_point deadline) {
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
}
}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv) {
  int inPipe[2], outPipe[2], errPipe[2];
  if (pipe(inPipe) || pipe(outPipe) || pipe(errPipe)) throw std::runtime_error("pipe failed");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    dup2(inPipe[0], 0);
    dup2(outPipe[1], 1);
    dup2(errPipe[1], 2);
    // The child must not keep the write end of its own input open, or it would see no end of input
    // when the parent closes its side.
    for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) close(fd);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execv(args[0], args.data());
    // Reached only when execv fails. _exit leaves without running the exit handlers or flushing
    // the stream buffers copied from the parent.
    _exit(127);
  }
  close(inPipe[0]);
  close(outPipe[1]);
  close(errPipe[1]);
  in_ = inPipe[1];
  out_ = outPipe[0];
  err_ = errPipe[0];
  // The error stream is read as it comes, so a chatty child never blocks on a full pipe.
  fcntl(err_, F_SETFL, fcntl(err_, F_GETFL) | O_NONBLOCK);
  // Writing to a child that has died then makes write fail, which ends WriteLine, instead of
  // ending this process.
  signal(SIGPIPE, SIG_IGN);
}

ChildProcess::~ChildProcess() {
  if (code_ < 0) Kill();
  for (int fd : {in_, out_, err_})
    if (fd >= 0) close(fd);
}

void ChildProcess::WriteLine(const std::string& line) {
  if (in_ < 0) return;
  std::string text = line + "\n";
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t n = write(in_, p, left);
    if (n <= 0) return;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}

std::string ChildProcess::ReadLine(int timeoutMs) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // Bytes after the newline stay in outBuffer_ for the next call, so several lines that arrive in
  // one read are handed out one by one.
  for (;;) {
    std::size_t newline = outBuffer_.find('\n');
    if (newline != std::string::npos) {
      std::string line = outBuffer_.substr(0, newline);
      outBuffer_.erase(0, newline + 1);
      return line;
    }
    int left = Left(deadline);
    if (left <= 0) return "<timeout>";
    pollfd p[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
    if (poll(p, 2, left) <= 0) return "<timeout>";
    if (p[1].revents) Drain(err_, errors_, 0);
    if (p[0].revents) {
      char buffer[65536];
      ssize_t n = read(out_, buffer, sizeof buffer);
      if (n <= 0) return "<eof>";
      outBuffer_.append(buffer, static_cast<std::size_t>(n));
    }
  }
}

void ChildProcess::Drain(int fd, std::string& into, int timeoutMs) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    // The clamp matters because poll takes a negative timeout as no limit. With a timeout of 0
    // this takes what is already there and returns.
    if (poll(&p, 1, std::max(0, Left(deadline))) <= 0) return;
    char buffer[4096];
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return;
    into.append(buffer, static_cast<std::size_t>(n));
  }
}

int ChildProcess::Reap(bool block) {
  int status = 0;
  pid_t done = waitpid(pid_, &status, block ? 0 : WNOHANG);
  if (done != pid_) return -1;
  // A child ended by SIGKILL (9) gives 128 + 9 = 137, so code_ is 0 or more however the child
  // ended.
  code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return code_;
}

int ChildProcess::Kill() {
  if (code_ >= 0) return code_;
  kill(pid_, SIGKILL);
  Reap(true);
  Drain(err_, errors_, 0);
  return code_;
}

int ChildProcess::Finish(int timeoutMs) {
  if (code_ >= 0) return code_;
  if (in_ >= 0) close(in_);
  in_ = -1;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (Reap(false) < 0) {
    // Both pipes are emptied during the wait, as a child blocked on writing its last output would
    // not exit. Each pass takes up to about 20 ms when the child is silent.
    Drain(out_, outBuffer_, 10);
    Drain(err_, errors_, 10);
    if (Left(deadline) <= 0) return Kill();
  }
  Drain(err_, errors_, 0);
  return code_;
}

}  // namespace reliability
