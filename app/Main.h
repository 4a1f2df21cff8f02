#pragma once
// The program: reads the command line, builds the app and runs it. Kept out of main() so tests can
// run the whole program in-process with their own streams.
//   solitaire [--size WxH] [--data-dir DIR] [--seed S]                     the game in a window
//   solitaire --headless --script FILE|- [--size WxH] [--data-dir DIR] [--seed S]
//   solitaire --script FILE|- [...]                                         a script, shown in a window
//   --no-logo skips the start-up's authored waits (logo, launch delay, splash) but not the consent
//   step; --consent-region auto|inside|outside decides whether consent law applies (default: the
//   settings record, then the system locale).
// Besides the driver's commands, scripts have `gallery PAGE` (the art gallery), `load-scene NAME`, and
// in a window `window SECONDS` (the window's own loop for that long, reporting frames and CPU time).
// Exit codes: 0 done, 1 cannot run (no display for a window), 2 bad command line or script line,
// -1 (exit status 255) when the framework settings record "NimboSettings" is missing or names no scene.
// --size takes sides of 1 to Screen::kMaxSide pixels. SIGTERM and SIGINT (once main() has installed
// QuitSignals) end the run at the next frame as a quit does.

#include <iosfwd>
#include <string>
#include <vector>

namespace solitaire {

int RunApp(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace solitaire
