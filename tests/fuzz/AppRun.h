#pragma once
// The real app run headless in-process for one fuzz input: a fresh data folder (optionally with a
// game store prepared beforehand), a small screen, a fixed seed, the game's driver commands. Script
// lines are carried out one by one; afterwards the table's invariants are checked on the dump.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {
class KeyValueStore;
}

namespace solitaire::fuzz {

struct AppRunResult {
  int linesRun = 0;      // lines carried out (a refused line included)
  bool refused = false;  // a line could not be carried out and ended the run
  std::string dump;      // the last state, as the driver's one-line JSON
};

// Runs the app in a fresh folder named after `purpose`; `prepare` (may be empty) fills the game store
// before the app opens it. Then the lines, until one is refused or quits; then three seconds more for
// the table to settle. Checks the invariants on the dump and that no error was logged.
AppRunResult RunAppLines(const std::string& purpose, const std::function<void(platform::KeyValueStore&)>& prepare,
                         const std::vector<std::string>& lines);

// The table invariants on a driver dump: when the table is there, the engine and the view each hold
// the 52 cards once each, and when the view is settled (no move or animation running) their
// foundations and tableau piles hold the same cards in the same order and face states.
void CheckTableDump(const nlohmann::ordered_json& state);

}  // namespace solitaire::fuzz
