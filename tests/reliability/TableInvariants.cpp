/*
 * Checks dumped table states and turns each broken rule into text, so an empty string means
 * nothing was found. The table checks look at one state, set the view's piles against the engine's
 * and test each side by itself; the parts of a state that are absent are skipped or read through
 * fallbacks. The counter and resume checks compare two states, reading values through the same
 * small accessors. Nothing is remembered between calls, so the caller supplies both states, in the
 * right order. Problem fragments end in "; " so that they can be joined as they are.
 */
#include "tests/reliability/TableInvariants.h"

#include <cmath>
#include <set>
#include <sstream>

namespace reliability {
namespace {

using testsupport::Describe;
using testsupport::Field;
using testsupport::Pile;

// Reads a missing holder as an empty pile without inserting it into the map. The empty pile is
// static because a reference to it is returned.
const Pile& PileOf(const Piles& piles, int holder) {
  static const Pile empty;
  auto it = piles.find(holder);
  return it == piles.end() ? empty : it->second;
}

// "" when the piles hold 1..52 once each.
std::string FullDeck(const Piles& piles, const char* whose) {
  // A multiset keeps duplicates. If card 1 is replaced by a second card 2, the size is still 52,
  // but the loop below reports card 1 0 times and card 2 2 times.
  std::multiset<int> ids;
  for (const auto& [holder, cards] : piles)
    for (const auto& card : cards) ids.insert(card.id);
  std::ostringstream problem;
  if (ids.size() != 52) problem << whose << " holds " << ids.size() << " cards; ";
  for (int id = 1; id <= 52; ++id)
    if (ids.count(id) != 1) problem << whose << " holds card " << id << " " << ids.count(id) << " times; ";
  // The loop over 1..52 cannot see ids outside that range; one such id is enough for the report.
  for (int id : ids)
    if (id < 1 || id > 52) {
      problem << whose << " holds unknown card " << id << "; ";
      break;
    }
  return problem.str();
}

std::string FaceOrder(const Piles& piles, const char* whose) {
  std::ostringstream problem;
  for (int holder : kTableau) {
    // Piles run bottom to top, so once a face-up card is seen, every card after it must be face up
    // too. Only the first offender of a pile is reported.
    bool faceUpSeen = false;
    for (const auto& card : PileOf(piles, holder)) {
      if (faceUpSeen && !card.faceUp) {
        problem << whose << " pile " << holder << " has face-down card " << card.id << " on a face-up one; ";
        break;
      }
      faceUpSeen = faceUpSeen || card.faceUp;
    }
  }
  for (int holder : kFoundations)
    for (const auto& card : PileOf(piles, holder))
      if (!card.faceUp) problem << whose << " foundation " << holder << " has face-down card " << card.id << "; ";
  return problem.str();
}

bool Busy(const State& state) { return state.hasView && state.viewBusy; }

// Any name other than "moves" or "time" yields the score. Without counters the result is 0, so
// ResumeDifference treats missing counters as zeros.
int Counter(const State& state, const char* name) {
  if (!state.hasCounters) return 0;
  const std::string_view n = name;
  return n == "moves" ? state.counters.moves : n == "time" ? state.counters.time : state.counters.score;
}

bool StandardScoring(const State& state) { return BoolOf(state, "settings/isStandardSet", true); }

}  // namespace

// The undo depth is a member of the state, not a field, and a negative one counts as missing. A
// number with a fraction gives the fallback instead of being truncated.
int IntOf(const State& state, std::string_view path, int fallback) {
  if (path == "undoDepth") return state.undoDepth >= 0 ? state.undoDepth : fallback;
  const Field& field = state.At(path);
  return field.kind == Field::Kind::Number && std::floor(field.number) == field.number ? static_cast<int>(field.number)
                                                                                       : fallback;
}

bool BoolOf(const State& state, std::string_view path, bool fallback) {
  const Field& field = state.At(path);
  return field.kind == Field::Kind::Bool ? field.flag : fallback;
}

std::string StringOf(const State& state, std::string_view path, const std::string& fallback) {
  const Field& field = state.At(path);
  return field.kind == Field::Kind::String ? field.text : fallback;
}

const Piles* ViewPiles(const State& state) { return state.hasView ? &state.view : nullptr; }

const Piles* EnginePiles(const State& state) { return state.hasEngine ? &state.engine : nullptr; }

// Null and present piles differ, even when the present ones are empty.
bool SamePiles(const Piles* a, const Piles* b) { return (!a && !b) || (a && b && *a == *b); }

std::string CountersText(const State& state) {
  if (!state.hasCounters) return "none";
  std::ostringstream text;
  text << state.counters;
  return text.str();
}

std::string PilesProblem(const State& state) {
  if (!state.hasView) return "";  // not the table scene
  const Piles& view = state.view;
  const Piles* engine = EnginePiles(state);
  // This comes before the busy test, so cards shown without a game are reported even during a
  // layout.
  if (!engine) {
    for (const auto& [holder, cards] : view)
      if (!cards.empty()) return "cards on the screen without a game; ";
    return "";
  }
  if (Busy(state)) return "";
  const Pile& stock = PileOf(view, -100);
  // The stock's top is its last card, while the engine's Deck starts with the next card to draw.
  // Stock 1 2 3 with waste 4 therefore becomes 3 2 1 4.
  Pile deck(stock.rbegin(), stock.rend());
  for (const auto& card : PileOf(view, -300)) deck.push_back(card);
  std::ostringstream problem;
  if (deck != PileOf(*engine, -100))
    problem << "stock+waste " << Describe(deck) << " vs engine Deck " << Describe(PileOf(*engine, -100)) << "; ";
  for (int holder : kFoundations)
    if (PileOf(view, holder) != PileOf(*engine, holder))
      problem << holder << " view " << Describe(PileOf(view, holder)) << " vs engine "
              << Describe(PileOf(*engine, holder)) << "; ";
  for (int holder : kTableau)
    if (PileOf(view, holder) != PileOf(*engine, holder))
      problem << holder << " view " << Describe(PileOf(view, holder)) << " vs engine "
              << Describe(PileOf(*engine, holder)) << "; ";
  return problem.str();
}

// Unlike the pile comparison, this also runs while the view is busy: the view must hold the full
// deck even then.
std::string CardsProblem(const State& state) {
  const Piles* engine = EnginePiles(state);
  if (!engine) return "";
  std::string problem;
  if (state.hasView) problem += FullDeck(state.view, "the view");
  problem += FullDeck(*engine, "the engine");
  return problem;
}

std::string FaceOrderProblem(const State& state) {
  std::string problem;
  if (state.hasView && !Busy(state)) problem += FaceOrder(state.view, "the view");
  if (const Piles* engine = EnginePiles(state)) problem += FaceOrder(*engine, "the engine");
  return problem;
}

std::string TableProblem(const State& state) {
  return PilesProblem(state) + CardsProblem(state) + FaceOrderProblem(state);
}

std::string CountersProblem(const State& before, const State& after, const StepFacts& facts) {
  if (!before.hasCounters || !after.hasCounters) return "";
  int moves0 = Counter(before, "moves"), moves1 = Counter(after, "moves");
  int time0 = Counter(before, "time"), time1 = Counter(after, "time");
  int score0 = Counter(before, "score"), score1 = Counter(after, "score");
  // A reset needs both moves and undo depth at 0; moves falling to 0 with undo steps left is
  // reported below as going back. Moves that were already 0 with a clock that has not gone back
  // need no permission.
  bool reset = moves1 == 0 && IntOf(after, "undoDepth", 0) == 0;
  std::ostringstream problem;
  if (reset && (moves0 != 0 || time1 < time0) && !facts.mayReset)
    problem << "the counters were reset (moves " << moves0 << " -> 0) by a step that cannot start a game; ";
  if (reset) return problem.str();
  if (moves1 < moves0) problem << "moves went back " << moves0 << " -> " << moves1 << "; ";
  if (time1 < time0) problem << "time went back " << time0 << " -> " << time1 << "; ";
  if (score1 < score0 && !facts.undo) {
    // The standard-scoring alarm takes 2 points each time the clock passes another 10 s.
    int allowed = 0;
    // An upper bound, since even a short step can cross a 10 s mark: 39 to 40 gives 2 * (2 / 10 +
    // 1) = 2 points. From 30 to 50 it allows 2 * (21 / 10 + 1) = 6, though two penalties take 4.
    // If the clock went back, nothing is allowed.
    if (StandardScoring(after) && time1 >= time0) allowed = 2 * ((time1 - time0 + 1) / 10 + 1);
    if (score0 - score1 > allowed)
      problem << "score went back " << score0 << " -> " << score1 << " without an undo (clock " << time0 << " -> "
              << time1 << "); ";
  }
  return problem.str();
}

std::string ResumeDifference(const State& resumed, const State& expected) {
  std::string d;
  if (!SamePiles(EnginePiles(resumed), EnginePiles(expected))) d += "engine piles; ";
  if (!SamePiles(ViewPiles(resumed), ViewPiles(expected))) d += "view piles; ";
  if (Counter(resumed, "moves") != Counter(expected, "moves")) d += "moves; ";
  // Positive when the resumed score is higher, as when it lacks penalties. With 20 points expected
  // at time 30, up to 2 * (30 / 10 + 1) = 8 extra points pass, so 22 is accepted; a lower score
  // such as 10 is always a difference.
  int lost = Counter(resumed, "score") - Counter(expected, "score");
  bool standard = StandardScoring(expected);
  // (A penalty may be cut short by the floor at 0, so any loss up to 2 points per 10 s.)
  if (lost != 0 && !(standard && lost > 0 && lost <= 2 * (Counter(expected, "time") / 10 + 1))) d += "score; ";
  if (Counter(resumed, "time") > Counter(expected, "time")) d += "time; ";
  // The fallbacks differ on purpose: a depth missing on both sides compares as -1 against -2 and
  // is reported, not taken as equal.
  if (IntOf(resumed, "undoDepth", -1) != IntOf(expected, "undoDepth", -2)) d += "undo depth; ";
  return d;
}

}  // namespace reliability
