#pragma once
// The program: reads the command line, builds the app and runs it. Kept out of main() so tests can
// run the whole program in-process with their own streams.
//   solitaire --headless --script FILE|- [--size WxH] [--data-dir DIR] [--seed S]
// Exit codes: 0 done, 1 cannot run (no window back end yet), 2 bad command line or script line.

#include <iosfwd>
#include <string>
#include <vector>

namespace solitaire {

int RunApp(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace solitaire
