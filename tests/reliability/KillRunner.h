#pragma once
// Kill anywhere: plays a seeded game on the real binary (the deal's stored solution through real
// drags and stock taps, mixed with random taps and undos), kills it with SIGKILL at a chosen kind of
// moment, starts it again on the same data folder and checks what it shows: the table of the last
// completed placement with its counters and undo depth (undo of every step then returns the deal), or, when
// nothing had been placed (or the game was won), a fresh deal; never a damaged table, an error
// logged or a crash. A kill point whose twin run (the same seed and lines) shows another table is a
// violation too (the run must be repeatable); with RELIABILITY_KEEP_LINES=FILE its lines are written
// to FILE for a replay by hand.

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tests/reliability/TableInvariants.h"

namespace reliability {

// WinLastSecond: within the second after the last card lands on the foundations, before and while
// the win window opens; the win must be kept and the full table never offered again.
enum class KillMoment { DuringDeal, MidMove, AfterLanding, DuringRecycle, DuringWinWindow, AnyMoment, WinLastSecond };
inline constexpr KillMoment kKillMoments[] = {
    KillMoment::DuringDeal,      KillMoment::MidMove,   KillMoment::AfterLanding, KillMoment::DuringRecycle,
    KillMoment::DuringWinWindow, KillMoment::AnyMoment, KillMoment::WinLastSecond};
inline constexpr int kKillMomentCount = static_cast<int>(sizeof(kKillMoments) / sizeof(kKillMoments[0]));
const char* ToString(KillMoment moment);

struct KillOutcome {
  std::uint64_t seed = 0;  // 0  the kill point's seed
  KillMoment moment = KillMoment::AnyMoment;
  int placementsBefore = 0;   // 0  undo depth when killed
  bool resumedAGame = false;  // false  the saved game came back (not a fresh deal)
  std::string killedAt;       // ""  what the app was doing when killed
  std::string violation;      // ""  what was wrong; "" when the resume was sound
};

class KillRunner {
 public:
  // `binary`: the solitaire program; `workDir`: where the data folders go (created).
  KillRunner(std::string binary, std::filesystem::path workDir);

  // One kill point: the same seed and moment give the same game and the same moment.
  KillOutcome Run(std::uint64_t seed, KillMoment moment);

 private:
  std::string binary_;
  std::filesystem::path workDir_;
};

}  // namespace reliability
