#pragma once
// Where the game's counters are shown: the HUD implements it; the scoring pushes every change of the
// score, the time (whole seconds) and the moves through it at once.

namespace solitaire {

class ICounterDisplay {
 public:
  virtual ~ICounterDisplay() = default;
  virtual void SetScore(int score) = 0;
  virtual void SetTime(int seconds) = 0;
  virtual void SetMove(int moves) = 0;
};

}  // namespace solitaire
