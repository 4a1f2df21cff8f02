// solitaire-soak: seeded random play of the real app in-process, the table's invariants checked after
// every step.
//   solitaire-soak --games N [--seed S] [--steps K]     N games, seeds S, S+1, ... (S = 1)
//   solitaire-soak --seed S --replay-to STEP           one game, its lines printed, stopped after STEP
//   --strict                                            known faults (RandomPlayer.h) count as violations
// Prints each violation with its seed, step and line, then one line "games N, steps M, violations V";
// exits 1 when there was a violation, 2 on a bad command line.
#include <unistd.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "tests/reliability/RandomPlayer.h"

namespace {

bool Number(const char* text, long long& value) {
  try {
    std::size_t used = 0;
    value = std::stoll(text, &used);
    return used == std::string(text).size() && value >= 0;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  long long games = -1, seed = 1, steps = 150, replayTo = -1;
  bool strict = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--strict") {
      strict = true;
      continue;
    }
    long long* into = arg == "--games"       ? &games
                      : arg == "--seed"      ? &seed
                      : arg == "--steps"     ? &steps
                      : arg == "--replay-to" ? &replayTo
                                             : nullptr;
    if (!into || i + 1 >= argc || !Number(argv[++i], *into)) {
      std::cerr << "usage: solitaire-soak --games N [--seed S] [--steps K] [--strict] | --seed S --replay-to STEP\n";
      return 2;
    }
  }
  if (replayTo >= 0) games = 1;
  if (games < 0) {
    std::cerr << "usage: solitaire-soak --games N [--seed S] [--steps K] [--strict] | --seed S --replay-to STEP\n";
    return 2;
  }
  long long totalSteps = 0, violations = 0, undoChecked = 0, won = 0, restarts = 0, known = 0, knownGames = 0;
  std::filesystem::path base = std::filesystem::temp_directory_path() / ("solitaire-soak-" + std::to_string(getpid()));
  for (long long g = 0; g < games; ++g) {
    std::uint64_t gameSeed = static_cast<std::uint64_t>(seed + g);
    reliability::PlayOptions options;
    options.steps = static_cast<int>(replayTo >= 0 ? replayTo + 1 : steps);
    options.stopAfterStep = static_cast<int>(replayTo);
    options.strict = strict;
    if (replayTo >= 0) options.trace = &std::cout;
    reliability::RandomPlayer player(gameSeed, options);
    reliability::GameResult result;
    try {
      result = player.Play(base / std::to_string(gameSeed));
    } catch (const std::exception& e) {
      // Whatever escapes a game (the app or the runner) is reported with its seed, and the run goes on.
      result.violations.push_back({gameSeed, -1, "", std::string("an exception escaped the game: ") + e.what()});
    }
    totalSteps += result.steps;
    undoChecked += result.undoChecked;
    won += result.won;
    restarts += result.restarts;
    known += static_cast<long long>(result.knownFaults.size());
    knownGames += !result.knownFaults.empty();
    if (replayTo >= 0)
      for (const auto& v : result.knownFaults) std::cout << "# " << reliability::Describe(v) << "\n";
    for (const auto& v : result.violations) {
      ++violations;
      std::cout << reliability::Describe(v) << std::endl;
    }
    if (replayTo >= 0) {
      const reliability::State& last = result.lastState;
      std::cout << "# state after step " << result.steps - 1 << ": counters " << reliability::CountersText(last)
                << ", undo " << last.undoDepth << "\n#   view " << testsupport::Describe(last.view) << "\n#   engine "
                << testsupport::Describe(last.engine) << "\n";
    }
  }
  std::filesystem::remove_all(base);
  std::cerr << "undo of every step checked in " << undoChecked << " games, " << won << " games won, " << restarts
            << " starts again after the app left, known faults met " << known << " times in " << knownGames
            << " games\n";
  std::cout << "games " << games << ", steps " << totalSteps << ", violations " << violations << std::endl;
  return violations ? 1 : 0;
}
