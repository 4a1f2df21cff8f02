/*
 * Answers yes-or-no questions about a parsed dump and collects button labels from it. Lists are
 * addressed by paths such as "hud/buttons/0/name", and each lookup carries a default, so a field
 * that is absent gives a plain answer instead of an error.
 */
#include "tests/reliability/DumpReading.h"

namespace reliability {
namespace {

using testsupport::Field;

// The number of entries of the list at `path`, 0 when there is none.
std::size_t ListSize(const State& state, const std::string& path) {
  const Field& field = state.At(path);
  return field.kind == Field::Kind::Array ? field.size : 0;
}

}  // namespace

int CounterOf(const State& state, const char* name) {
  if (!state.hasCounters) return 0;
  const std::string_view n = name;
  // A name other than "moves" and "time" reads the score.
  int value = n == "moves" ? state.counters.moves : n == "time" ? state.counters.time : state.counters.score;
  return value < 0 ? 0 : value;
}

bool Settled(const State& state) {
  return state.hasView && !state.viewBusy && !state.viewAnimating && state.hasEngine && state.loadSuccess;
}

bool FreshDeal(const State& state) {
  if (!state.hasView) return false;
  auto size = [&state](int holder) { return state.ViewPile(holder).size(); };
  if (size(-100) != 24 || size(-300) != 0) return false;
  for (int holder : kFoundations)
    if (size(holder) != 0) return false;
  // The piles hold 1 + 2 + ... + 7 = 28 cards, which with the 24 of the stock makes the full 52.
  for (int pile = 0; pile < 7; ++pile)
    if (size(kTableau[pile]) != static_cast<std::size_t>(pile + 1)) return false;
  return true;
}

bool SolutionRunning(const State& state) {
  for (std::size_t i = 0; i < ListSize(state, "hud/buttons"); ++i) {
    const std::string b = "hud/buttons/" + std::to_string(i);
    std::string name = StringOf(state, b + "/name", "");
    // The name must begin with "Solution" and go on after it; a shown button named just "Solution"
    // does not count as a running replay.
    if (BoolOf(state, b + "/shown", false) && name.rfind("Solution", 0) == 0 && name != "Solution") return true;
  }
  return false;
}

bool WindowOpen(const State& state) {
  return !state.windows.empty() || state.dialog.has_value() || state.At("result").kind == Field::Kind::Object ||
         ListSize(state, "hud/menu") > 0;
}

std::vector<std::string> Labels(const State& state, const std::string& path, bool usableOnly) {
  std::vector<std::string> labels;
  for (std::size_t i = 0; i < ListSize(state, path); ++i) {
    const std::string entry = path + "/" + std::to_string(i);
    const Field& field = state.At(entry);
    // Plain strings carry no usable flag and are taken even with usableOnly. An object without the
    // flag counts as not usable, and entries of other kinds are skipped, so a label's index may
    // differ from its index in the list.
    if (field.kind == Field::Kind::String)
      labels.push_back(field.text);
    else if (field.kind == Field::Kind::Object && (!usableOnly || BoolOf(state, entry + "/usable", false)))
      labels.push_back(StringOf(state, entry + "/label", ""));
  }
  return labels;
}

std::vector<std::string> UsableHudButtons(const State& state) {
  std::vector<std::string> labels;
  for (std::size_t i = 0; i < ListSize(state, "hud/buttons"); ++i) {
    const std::string b = "hud/buttons/" + std::to_string(i);
    if (BoolOf(state, b + "/shown", false) && BoolOf(state, b + "/usable", false))
      labels.push_back(StringOf(state, b + "/label", ""));
  }
  return labels;
}

bool HistoryCut(const State& before, const State& after) {
  int moves = CounterOf(after, "moves");
  // The defaults differ so that a missing depth on either side gives false. Depth 5 to 0 with the
  // moves at 12 in both dumps is a cut.
  return IntOf(before, "undoDepth", 0) > 0 && IntOf(after, "undoDepth", -1) == 0 && moves > 0 &&
         moves == CounterOf(before, "moves");
}

}  // namespace reliability
