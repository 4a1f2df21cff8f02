#include "tests/reliability/DumpReading.h"

namespace reliability {

const Json& Section(const Json& state, const char* name) {
  static const Json none;
  if (!state.is_object()) return none;
  auto it = state.find(name);
  return it == state.end() ? none : *it;
}

int CounterOf(const Json& state, const char* name) { return IntOf(Section(state, "counters"), name, 0); }

bool Settled(const Json& state) {
  const Json& view = Section(state, "view");
  return view.is_object() && !BoolOf(view, "busy", true) && !BoolOf(view, "animating", true) &&
         !EnginePiles(state).is_null() && BoolOf(state, "loadSuccess", false);
}

bool FreshDeal(const Json& state) {
  const Json& piles = ViewPiles(state);
  if (!piles.is_object()) return false;
  auto size = [&piles](int holder) {
    auto it = piles.find(std::to_string(holder));
    return it == piles.end() || !it->is_array() ? std::size_t{0} : it->size();
  };
  if (size(-100) != 24 || size(-300) != 0) return false;
  for (int holder : kFoundations)
    if (size(holder) != 0) return false;
  for (int pile = 0; pile < 7; ++pile)
    if (size(kTableau[pile]) != static_cast<std::size_t>(pile + 1)) return false;
  return true;
}

bool SolutionRunning(const Json& state) {
  const Json& buttons = Section(Section(state, "hud"), "buttons");
  if (!buttons.is_array()) return false;
  for (const auto& b : buttons) {
    std::string name = StringOf(b, "name", "");
    if (BoolOf(b, "shown", false) && name.rfind("Solution", 0) == 0 && name != "Solution") return true;
  }
  return false;
}

bool WindowOpen(const Json& state) {
  const Json& windows = Section(state, "windows");
  const Json& menu = Section(Section(state, "hud"), "menu");
  return (windows.is_array() && !windows.empty()) || Section(state, "dialog").is_object() ||
         Section(state, "result").is_object() || (menu.is_array() && !menu.empty());
}

std::vector<std::string> Labels(const Json& list, bool usableOnly) {
  std::vector<std::string> labels;
  if (!list.is_array()) return labels;
  for (const auto& entry : list) {
    if (entry.is_string()) labels.push_back(entry.get<std::string>());
    else if (entry.is_object() && (!usableOnly || BoolOf(entry, "usable", false))) labels.push_back(StringOf(entry, "label", ""));
  }
  return labels;
}

std::vector<std::string> UsableHudButtons(const Json& state) {
  std::vector<std::string> labels;
  const Json& buttons = Section(Section(state, "hud"), "buttons");
  if (!buttons.is_array()) return labels;
  for (const auto& b : buttons)
    if (BoolOf(b, "shown", false) && BoolOf(b, "usable", false)) labels.push_back(StringOf(b, "label", ""));
  return labels;
}

bool HistoryCut(const Json& before, const Json& after) {
  int moves = CounterOf(after, "moves");
  return IntOf(before, "undoDepth", 0) > 0 && IntOf(after, "undoDepth", -1) == 0 && moves > 0 &&
         moves == CounterOf(before, "moves");
}

}  // namespace reliability
