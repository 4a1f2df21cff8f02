// Deal text: a card line, a solution line, and a whole deal list asset, each read as the game reads it.

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/CalendarParser.h"
#include "engine/SolutionAsset.h"
#include "tests/fuzz/DealChecks.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzEntries.h"
#include "tools/DealFile.h"

namespace solitaire::fuzz {
namespace {

std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Deals of an asset that are read and replayed per input: enough to reach every line kind.
constexpr int kDealsPerAsset = 3;

}  // namespace

// The input is a card line; an accepted deal is dealt, checked, and replayed with a fixed short
// solution whatever its cards, in both draw modes.
int FuzzDealLine(const std::uint8_t* data, std::size_t size) {
  std::string_view line = Text(data, size);
  std::optional<CardList> deck = ReadDeal(line);
  if (!deck) return 0;
  // Draw, draw, recycle and a move of the first stock card onto the first tableau pile: steps that
  // are legal or not depending on the cards, as a stored solution may be.
  const std::vector<ContractCommand> steps = {
      ContractCommand(ContractCommand::State::ShiftDeckOnece, -1, -1),
      ContractCommand(ContractCommand::State::ShiftDeckThird, -1, -1),
      ContractCommand(ContractCommand::State::Move, (*deck)[0]->id, -105),
      ContractCommand(ContractCommand::State::ReverseDeck, -1, -1),
  };
  ReplaySolution(*deck, steps, true);
  ReplaySolution(*deck, steps, false);
  return 0;
}

// The input is a solution line; it is replayed on a real deal in both draw modes.
int FuzzSolutionLine(const std::uint8_t* data, std::size_t size) {
  ReadDealLines(kRealCardLine, Text(data, size), true);
  ReadDealLines(kRealCardLine, Text(data, size), false);
  return 0;
}

// The input is a deal list asset. The table's start takes a deal from it (SolutionAsset, seeded) and
// reads both lines; the deal tool reads it strictly and accepts only full deals with known steps.
int FuzzDealFile(const std::uint8_t* data, std::size_t size) {
  std::string_view text = Text(data, size);
  SolutionAsset asset(true, text, "", 7);
  Require(asset.Count() >= 0, "a negative deal count");
  if (asset.Count() > 0) {
    std::array<std::string, 2> drawn = asset.Get();
    ReadDealLines(drawn[0], drawn[1], true);
    for (int k = 0; k < std::min(asset.Count(), kDealsPerAsset); ++k) {
      std::array<std::string, 2> deal = asset.GetAt(k);
      ReadDealLines(deal[0], deal[1], k % 2 == 0);
    }
  }
  try {
    for (const DealFile::Deal& deal : DealFile::Parse(text)) {
      Require(ReadDeal(CalendarParser::DeckFormat(deal.cards)).has_value(), "the deal tool accepts a broken deal");
      for (const ContractCommand& step : deal.solution)
        Require(step.IsKnownAction(), "the deal tool accepts an unknown step");
    }
  } catch (const DealFile::Error&) {
  }
  return 0;
}

}  // namespace solitaire::fuzz
