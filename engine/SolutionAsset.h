#pragma once
// A deal text asset: pairs of lines (card line, solution line) separated by LF, every line ending in
// CR LF, the text ending with a line break. Line 2k is the card line of deal k, line 2k+1 its solution.

#include "engine/Utils.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace solitaire {

class SolutionAsset {
 public:
  // Takes textOneCard when isOneCard, else textThreeCards, and splits it on LF keeping empty pieces.
  // Clock-seeded.
  SolutionAsset(bool isOneCard, std::string_view textOneCard, std::string_view textThreeCards);
  // The same with a seeded random source for Get().
  SolutionAsset(bool isOneCard, std::string_view textOneCard, std::string_view textThreeCards, std::uint64_t seed);

  // Number of deals: (pieces - 1) / 2.
  int Count() const { return static_cast<int>((pieces.size() - 1) / 2); }
  // A deal drawn uniformly: its card line and solution line, each without its last character (the CR).
  // Throws std::runtime_error when the asset holds no deal.
  std::array<std::string, 2> Get();
  // The index Get() would use: k drawn uniformly in [0, Count()). Throws std::runtime_error when the
  // asset holds no deal.
  int DrawIndex();
  // Deal k (0 … Count() - 1) in the same form; std::out_of_range otherwise.
  std::array<std::string, 2> GetAt(int k) const;
  // The LF-separated pieces of the text.
  const std::vector<std::string>& Pieces() const { return pieces; }

  // Splits on LF, keeping empty pieces ("a\nb\n" gives "a", "b", "").
  static std::vector<std::string> SplitLines(std::string_view text);

 private:
  static std::string DropLast(const std::string& line);

  std::vector<std::string> pieces;  // the text split on LF
  Utils utils;                      // random source of Get()
};

}  // namespace solitaire
