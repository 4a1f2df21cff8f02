#pragma once
// The counters of the saved game. Stored under "StatusInMatch" as {"score":…,"timer":…,"move":…}.

namespace solitaire {

struct StatusInMatch {
  int score = 0;  // 0  the score when saved
  int timer = 0;  // 0  whole seconds played
  int move = 0;   // 0  moves made

  bool operator==(const StatusInMatch&) const = default;

  template <class Io>
  void Fields(Io& io) {
    io("score", score);
    io("timer", timer);
    io("move", move);
  }
};

}  // namespace solitaire
