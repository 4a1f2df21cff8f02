// The complete search over random deals, measured as a whole run on one core: for draw one and draw
// three, N deals from the engine's deal shuffle with a time budget each; the share decided, the share
// winnable, the median and 99th-percentile time per deal and the memory of one search. Every winnable
// answer is replayed by the independent verifier (outside the timing).
//
//   bench_prove [--count N] [--budget-ms M] [--vegas] [--table-mb T] [--draw 1|3] [--list] [--show] [--skip K]
//               [--bold-nodes B] [--bold-round R] [--bold-noise Z]
//   defaults: 1000 deals, 1000 ms, no recycle limit, a 64 MB table, both draw modes, the solver's own
//   win-only first phase (B positions in all, rounds of R, later rounds' move order shaken by Z;
//   --bold-nodes 0 runs the complete search alone); --list prints
//   every undecided deal (its number in the run, positions expanded and kept, why it stopped) and every
//   deal proved not winnable (positions expanded, time) and every deal won after 100,000 positions or
//   more (positions, steps, time), to compare rules of the search; --skip K
//   starts the run at deal K (to look at one deal again: --skip K --count 1); --show also lays out each
//   undecided deal (piles bottom first, face-down cards in brackets, then the stock in dealing order).

#include "engine/Data.h"
#include "engine/ProofSolver.h"
#include "tools/DealVerifier.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace solitaire;

namespace {

std::string Name(int card) {
  static const char* const RANKS = "A23456789TJQK";
  static const char* const SUITS = "dhcs";  // suits 0 … 3: diamonds, hearts, clubs, spades
  return std::string{RANKS[card % 13], SUITS[card / 13]};
}

void Show(const ProofSolver::Position& position) {
  for (const ProofSolver::Position::Pile& pile : position.tableau) {
    std::string line = "    ";
    for (std::size_t i = 0; i < pile.cards.size(); ++i) {
      bool down = static_cast<int>(i) < pile.down;
      line += (down ? "[" : " ") + Name(pile.cards[i]) + (down ? "]" : " ");
    }
    std::printf("%s\n", line.c_str());
  }
  std::string talon = "    stock:";
  for (int card : position.talon) talon += " " + Name(card);
  std::printf("%s\n", talon.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  int count = 1000;
  std::int64_t budgetMs = 1000;
  bool vegas = false;
  bool list = false;
  bool show = false;
  int onlyDraw = 0;
  int skip = 0;
  long long boldNodes = -1;
  ProofSolver::Options defaults;
  long long boldRound = static_cast<long long>(defaults.boldRoundNodes);
  int boldNoise = defaults.boldNoise;
  std::size_t tableBytes = ProofSolver::DEFAULT_TABLE_BYTES;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--count") && i + 1 < argc)
      count = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--budget-ms") && i + 1 < argc)
      budgetMs = std::atoll(argv[++i]);
    else if (!std::strcmp(argv[i], "--vegas"))
      vegas = true;
    else if (!std::strcmp(argv[i], "--skip") && i + 1 < argc)
      skip = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--bold-nodes") && i + 1 < argc)
      boldNodes = std::atoll(argv[++i]);
    else if (!std::strcmp(argv[i], "--bold-round") && i + 1 < argc)
      boldRound = std::atoll(argv[++i]);
    else if (!std::strcmp(argv[i], "--bold-noise") && i + 1 < argc)
      boldNoise = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--show"))
      show = list = true;
    else if (!std::strcmp(argv[i], "--list"))
      list = true;
    else if (!std::strcmp(argv[i], "--draw") && i + 1 < argc)
      onlyDraw = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--table-mb") && i + 1 < argc)
      tableBytes = static_cast<std::size_t>(std::atoll(argv[++i])) << 20;
    else {
      std::fprintf(stderr, "bench_prove: unknown argument %s\n", argv[i]);
      return 2;
    }
  }
  ProofSolver solver(tableBytes);
  for (bool one : {true, false}) {
    if (onlyDraw != 0 && (onlyDraw == 1) != one) continue;
    Utils seeds(one ? 1 : 3);
    for (int i = 0; i < skip; ++i) seeds.NextSeed();
    ProofSolver::Options options;
    options.isOneCardSet = one;
    options.recyclesLeft = vegas ? 2 : ProofSolver::UNLIMITED_RECYCLES;
    options.timeBudgetMs = budgetMs;
    options.boldNodes = boldNodes;
    options.boldRoundNodes = static_cast<std::uint64_t>(boldRound);
    options.boldNoise = boldNoise;
    std::vector<double> times;
    int won = 0, lost = 0, open = 0, bad = 0;
    for (int i = 0; i < count; ++i) {
      Data table{Utils(seeds.NextSeed())};
      ProofSolver::Result result = solver.Solve(table.Holder(), options);
      times.push_back(result.milliseconds);
      if (result.verdict == ProofSolver::Verdict::Winnable) {
        ++won;
        if (!DealVerifier::Verify(table.GetStartingCards(), result.steps, one).ok) ++bad;
        if (list && result.nodes >= 100000) {
          std::printf("  winnable: deal %d, %llu positions expanded, %zu steps, %.1f ms\n", skip + i,
                      static_cast<unsigned long long>(result.nodes), result.steps.size(), result.milliseconds);
        }
      } else if (result.verdict == ProofSolver::Verdict::NotWinnable) {
        ++lost;
        if (list) {
          std::printf("  not winnable: deal %d, %llu positions expanded, %.1f ms\n", skip + i,
                      static_cast<unsigned long long>(result.nodes), result.milliseconds);
        }
      } else {
        ++open;
        if (list) {
          std::printf("  undecided: deal %d, %llu positions expanded, %llu kept, stopped by %s\n", skip + i,
                      static_cast<unsigned long long>(result.nodes), static_cast<unsigned long long>(result.stored),
                      ProofSolver::ToString(result.stop));
        }
        if (show) Show(ProofSolver::FromTable(table.Holder()));
      }
    }
    std::sort(times.begin(), times.end());
    auto at = [&](double share) { return times[static_cast<std::size_t>(share * (times.size() - 1) + 0.5)]; };
    std::printf(
        "draw %d%s, %d deals, %lld ms budget: %.1f%% decided (%d winnable, %d not winnable, %d undecided), "
        "%.1f%% winnable; time per deal median %.2f ms, p99 %.1f ms, longest %.1f ms; %d solutions "
        "refused by the verifier\n",
        one ? 1 : 3, vegas ? " Vegas" : "", count, static_cast<long long>(budgetMs), 100.0 * (won + lost) / count, won,
        lost, open, 100.0 * won / count, at(0.5), at(0.99), times.back(), bad);
    std::fflush(stdout);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("memory of one search: %.1f MB (transposition table %.1f MB); peak resident set %.1f MB\n",
              static_cast<double>(solver.MemoryBytes()) / (1 << 20),
              static_cast<double>(solver.TableBytes()) / (1 << 20), static_cast<double>(usage.ru_maxrss) / 1024);
  return 0;
}
