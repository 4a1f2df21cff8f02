#pragma once
// Where the pips of a number card sit, as fractions of the card's width and height, in the usual
// arrangement of a printed deck: pips in the lower half are drawn upside down.

#include <vector>

namespace solitaire::art {

struct Pip {
  double x = 0.5, y = 0.5;  // centre, fractions of card width and height
  bool upsideDown = false;
};

class PipLayout {
 public:
  // The pips of a 0-based rank 1..9 (two … ten); empty for other ranks.
  static std::vector<Pip> For(int rank);
  // Pip height as a fraction of card height for that rank (crowded cards use smaller pips).
  static double PipHeight(int rank);
};

}  // namespace solitaire::art
