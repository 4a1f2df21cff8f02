/*
 * Serves stored deals from one of two texts, chosen at construction and split into lines only
 * then. Get draws an index from the seeded source and passes it to GetAt, which checks the range
 * and cuts the last character off both lines of the pair.
 */
#include "engine/SolutionAsset.h"

#include <stdexcept>

namespace solitaire {

SolutionAsset::SolutionAsset(bool isOneCard, std::string_view textOneCard, std::string_view textThreeCards)
    : SolutionAsset(isOneCard, textOneCard, textThreeCards, Utils::ClockSeed()) {}

SolutionAsset::SolutionAsset(bool isOneCard, std::string_view textOneCard, std::string_view textThreeCards,
                             std::uint64_t seed)
    : pieces(SplitLines(isOneCard ? textOneCard : textThreeCards)), utils(seed) {}

std::vector<std::string> SolutionAsset::SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find('\n', start);
    // What follows the last LF is kept even when empty, so there is at least one piece and the
    // unsigned subtraction in Count cannot wrap.
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      return lines;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::string SolutionAsset::DropLast(const std::string& line) {
  return line.empty() ? line : line.substr(0, line.size() - 1);
}

std::array<std::string, 2> SolutionAsset::Get() { return GetAt(DrawIndex()); }

int SolutionAsset::DrawIndex() {
  if (Count() <= 0) throw std::runtime_error("the deal asset holds no deal");
  return utils.RandomIndex(Count());
}

std::array<std::string, 2> SolutionAsset::GetAt(int k) const {
  if (k < 0 || k >= Count()) throw std::out_of_range("no deal " + std::to_string(k) + " in the deal asset");
  // Deal 3, for example, is pieces 6 and 7.
  return {DropLast(pieces[static_cast<std::size_t>(2 * k)]), DropLast(pieces[static_cast<std::size_t>(2 * k + 1)])};
}

}  // namespace solitaire
