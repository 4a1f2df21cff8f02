/*
 * Builds the pip list of a number card from three columns and a few row heights, mirrored about
 * the middle except for the seven's extra pip.
 */
#include "art/PipLayout.h"

namespace solitaire::art {
namespace {

constexpr double L = 0.33, C = 0.5, R = 0.67;

// The test is strict, so a pip exactly on the middle line stays upright.
void Add(std::vector<Pip>& pips, double x, double y) { pips.push_back({x, y, y > 0.5}); }
void Pair(std::vector<Pip>& pips, double y) {
  Add(pips, L, y);
  Add(pips, R, y);
}

}  // namespace

std::vector<Pip> PipLayout::For(int rank) {
  std::vector<Pip> pips;
  const int value = rank + 1;
  switch (value) {
    case 2:
      Add(pips, C, 0.21);
      Add(pips, C, 0.79);
      break;
    case 3:
      Add(pips, C, 0.21);
      Add(pips, C, 0.5);
      Add(pips, C, 0.79);
      break;
    case 4:
      Pair(pips, 0.21);
      Pair(pips, 0.79);
      break;
    case 5:
      Pair(pips, 0.21);
      Add(pips, C, 0.5);
      Pair(pips, 0.79);
      break;
    case 6:
      Pair(pips, 0.21);
      Pair(pips, 0.5);
      Pair(pips, 0.79);
      break;
    case 7:
      Pair(pips, 0.21);
      // Halfway between the rows at 0.21 and 0.5.
      Add(pips, C, 0.355);
      Pair(pips, 0.5);
      Pair(pips, 0.79);
      break;
    case 8:
      Pair(pips, 0.21);
      Add(pips, C, 0.355);
      Pair(pips, 0.5);
      Add(pips, C, 0.645);
      Pair(pips, 0.79);
      break;
    case 9:
      Pair(pips, 0.21);
      // Four even rows from 0.21 to 0.79 lie 0.58 / 3 apart, which gives 0.403 and 0.597.
      Pair(pips, 0.403);
      Add(pips, C, 0.5);
      Pair(pips, 0.597);
      Pair(pips, 0.79);
      break;
    case 10:
      Pair(pips, 0.21);
      Add(pips, C, 0.306);
      Pair(pips, 0.403);
      Pair(pips, 0.597);
      Add(pips, C, 0.694);
      Pair(pips, 0.79);
      break;
    default: break;
  }
  return pips;
}

// Ranks are 0-based, so 8 and up covers the nine and ten, whose four rows leave less height for
// each pip.
double PipLayout::PipHeight(int rank) { return rank >= 8 ? 0.125 : 0.14; }

}  // namespace solitaire::art
