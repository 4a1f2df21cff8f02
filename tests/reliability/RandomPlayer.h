#pragma once
// A seeded random player: drives the real app in-process through driver lines only (taps and drags
// on cards, holders and screen points, the stock, the HUD's buttons, window buttons by label, the
// back key, shortcuts, a resize), at any moment, well or badly timed, and checks the table's
// invariants after every step. Every 4th seed follows the deal's stored solution among harmless
// input, so wins, the win window and the result window are played through too. The same seed plays the same game, so a
// violation is replayed with its seed up to its step.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <random>
#include <string>
#include <vector>

#include "tests/reliability/TableInvariants.h"

namespace reliability {

struct Violation {
  std::uint64_t seed = 0;  // 0  the game's seed
  int step = -1;           // -1 the step after which it was seen (-1: at the start, kSteps: in the final undo)
  std::string line;        // "" the driver line of that step
  std::string what;        // "" what was wrong
};

struct PlayOptions {
  int steps = 150;                // 150  steps per game (one input line and a timing line each)
  int stopAfterStep = -1;         // -1   replay: stop after this step and skip the final undo
  std::ostream* trace = nullptr;  // null  every line played, with its step, for a replay
  bool undoAtEnd = true;          // true  undo every step of the deal at the end and compare with the deal
  bool strict = false;            // false  known faults count as violations (else they are listed apart)
};

struct GameResult {
  int steps = 0;                       // 0  steps played
  int refused = 0;                     // 0  lines the driver could not carry out (no such button now, ...)
  bool undoChecked = false;            // false  the final undo of every step ran and was compared
  bool won = false;                    // false  a game was won on the way
  int restarts = 0;                    // 0  times the app left (back key) and was started again
  std::vector<Violation> violations;   // {}  at most one: a game stops at its first violation
  std::vector<Violation> knownFaults;  // {}  known faults met (not violations unless strict)
  State lastState;                     // {}  the dump after the last step
};

class RandomPlayer {
 public:
  RandomPlayer(std::uint64_t seed, PlayOptions options);

  // Plays one game on a fresh app in `dataDir` (emptied first, removed after).
  GameResult Play(const std::filesystem::path& dataDir);

 private:
  std::string NextLine(const State& state, StepFacts& facts);
  std::string TimingLine();
  int Pick(int n);
  bool Chance(double p);

  std::uint64_t seed_;
  PlayOptions options_;
  std::mt19937_64 random_;
  bool followSolution_;       // every 4th seed: a game that follows the stored solution
  std::string solutionText_;  // the solution line the steps below were read from
  std::vector<std::string> solutionLines_;
  std::size_t nextSolutionLine_ = 0;
  int solutionStepDepth_ = -1;  // the undo depth before the last solution step played, or -1
};

// A violation as one line: seed, step, line and what was wrong, with the replay command.
std::string Describe(const Violation& v);

}  // namespace reliability
