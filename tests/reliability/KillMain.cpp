// solitaire-killtest: kill points on the real binary, each a seeded game killed with SIGKILL at one
// kind of moment (in turn: during the deal, mid-move, right after a card lands, during a recycle,
// during the win window, at any moment) and started again on the same data folder.
//   solitaire-killtest --points N [--seed S]     points S, S+1, ... (S = 1)
// Prints each violation, then one line "kill points N, violations V"; exits 1 when there was one.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "tests/reliability/KillRunner.h"

int main(int argc, char** argv) {
  long long points = -1, seed = 1;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    long long* into = arg == "--points" ? &points : arg == "--seed" ? &seed : nullptr;
    bool ok = into && i + 1 < argc;
    if (ok) {
      try {
        std::size_t used = 0;
        std::string value = argv[++i];
        *into = std::stoll(value, &used);
        ok = used == value.size() && *into >= 0;
      } catch (const std::exception&) {
        ok = false;
      }
    }
    if (!ok) {
      std::cerr << "usage: solitaire-killtest --points N [--seed S]\n";
      return 2;
    }
  }
  if (points < 0) {
    std::cerr << "usage: solitaire-killtest --points N [--seed S]\n";
    return 2;
  }
  std::filesystem::path work =
      std::filesystem::temp_directory_path() / ("solitaire-killtest-" + std::to_string(getpid()));
  reliability::KillRunner runner(SOLITAIRE_BINARY, work);
  long long violations = 0, resumed = 0;
  for (long long p = 0; p < points; ++p) {
    auto moment = reliability::kKillMoments[p % reliability::kKillMomentCount];
    reliability::KillOutcome outcome = runner.Run(static_cast<std::uint64_t>(seed + p), moment);
    resumed += outcome.resumedAGame;
    if (!outcome.violation.empty()) {
      ++violations;
      std::cout << "violation: kill point seed " << outcome.seed << " (" << reliability::ToString(moment)
                << "): " << outcome.violation << std::endl;
    }
  }
  std::filesystem::remove_all(work);
  std::cerr << resumed << " kill points resumed a game in progress\n";
  std::cout << "kill points " << points << ", violations " << violations << std::endl;
  return violations ? 1 : 0;
}
