#include "platform/device/QuitSignals.h"

#include <csignal>

namespace platform {
namespace {

volatile std::sig_atomic_t received = 0;

extern "C" void OnQuitSignal(int signal) { received = signal; }

}  // namespace

void QuitSignals::Install() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a read waiting for the next script line returns at once
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool QuitSignals::Pending() { return received != 0; }

int QuitSignals::Signal() { return received; }

}  // namespace platform
