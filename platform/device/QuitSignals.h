#pragma once
// SIGTERM and SIGINT as a request to quit: once installed, either signal only sets a flag that the
// device reports as a quit request, so the loop ends the app after the frame that is running (a
// script line being carried out stops at the next frame), the scene is torn down and the stores are
// flushed and closed as on any quit. A blocking read of script lines is interrupted too (the
// handlers do not restart system calls). Process-wide by nature: installed once, by main().

namespace platform {

class QuitSignals {
 public:
  static void Install();
  // True once SIGTERM or SIGINT has arrived since Install().
  static bool Pending();
  // The signal that arrived (0 if none).
  static int Signal();
};

}  // namespace platform
