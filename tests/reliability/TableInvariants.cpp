#include "tests/reliability/TableInvariants.h"

#include <set>
#include <sstream>

namespace reliability {
namespace {

std::string Key(int holder) { return std::to_string(holder); }

const Json& Pile(const Json& piles, int holder) {
  static const Json empty = Json::array();
  auto it = piles.find(Key(holder));
  return it == piles.end() ? empty : *it;
}

// "" when the piles hold 1..52 once each.
std::string FullDeck(const Json& piles, const char* whose) {
  std::multiset<int> ids;
  for (const auto& [holder, cards] : piles.items())
    for (const auto& card : cards) ids.insert(card.at(0).get<int>());
  std::ostringstream problem;
  if (ids.size() != 52) problem << whose << " holds " << ids.size() << " cards; ";
  for (int id = 1; id <= 52; ++id)
    if (ids.count(id) != 1) problem << whose << " holds card " << id << " " << ids.count(id) << " times; ";
  for (int id : ids)
    if (id < 1 || id > 52) {
      problem << whose << " holds unknown card " << id << "; ";
      break;
    }
  return problem.str();
}

std::string FaceOrder(const Json& piles, const char* whose) {
  std::ostringstream problem;
  for (int holder : kTableau) {
    bool faceUpSeen = false;
    for (const auto& card : Pile(piles, holder)) {
      bool up = card.at(1).get<bool>();
      if (faceUpSeen && !up) {
        problem << whose << " pile " << holder << " has face-down card " << card.at(0) << " on a face-up one; ";
        break;
      }
      faceUpSeen = faceUpSeen || up;
    }
  }
  for (int holder : kFoundations)
    for (const auto& card : Pile(piles, holder))
      if (!card.at(1).get<bool>()) problem << whose << " foundation " << holder << " has face-down card " << card.at(0) << "; ";
  return problem.str();
}

bool Busy(const Json& state) {
  auto it = state.find("view");
  return it != state.end() && it->is_object() && BoolOf(*it, "busy", false);
}

int Counter(const Json& state, const char* name) {
  const Json& counters = state.at("counters");
  return counters.is_object() ? IntOf(counters, name, 0) : 0;
}

bool StandardScoring(const Json& state) {
  auto it = state.find("settings");
  if (it == state.end() || !it->is_object()) return true;
  return BoolOf(*it, "isStandardSet", true);
}

}  // namespace

int IntOf(const Json& object, const std::string& key, int fallback) {
  if (!object.is_object()) return fallback;
  auto it = object.find(key);
  return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

bool BoolOf(const Json& object, const std::string& key, bool fallback) {
  if (!object.is_object()) return fallback;
  auto it = object.find(key);
  return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::string StringOf(const Json& object, const std::string& key, const std::string& fallback) {
  if (!object.is_object()) return fallback;
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

const Json& ViewPiles(const Json& state) {
  static const Json none;
  auto view = state.find("view");
  if (view == state.end() || !view->is_object()) return none;
  auto piles = view->find("piles");
  return piles == view->end() ? none : *piles;
}

const Json& EnginePiles(const Json& state) {
  static const Json none;
  auto engine = state.find("engine");
  if (engine == state.end() || !engine->is_object()) return none;
  auto piles = engine->find("piles");
  return piles == engine->end() ? none : *piles;
}

std::string PilesProblem(const Json& state) {
  auto viewIt = state.find("view");
  if (viewIt == state.end() || !viewIt->is_object()) return "";  // not the table scene
  const Json& view = viewIt->at("piles");
  const Json& engine = EnginePiles(state);
  if (engine.is_null()) {
    for (const auto& [holder, cards] : view.items())
      if (!cards.empty()) return "cards on the screen without a game; ";
    return "";
  }
  if (Busy(state)) return "";
  Json deck = Json::array();
  const Json& stock = Pile(view, -100);
  for (auto it = stock.rbegin(); it != stock.rend(); ++it) deck.push_back(*it);
  for (const auto& card : Pile(view, -300)) deck.push_back(card);
  std::ostringstream problem;
  if (deck != Pile(engine, -100))
    problem << "stock+waste " << deck.dump() << " vs engine Deck " << Pile(engine, -100).dump() << "; ";
  for (int holder : kFoundations)
    if (Pile(view, holder) != Pile(engine, holder))
      problem << holder << " view " << Pile(view, holder).dump() << " vs engine " << Pile(engine, holder).dump() << "; ";
  for (int holder : kTableau)
    if (Pile(view, holder) != Pile(engine, holder))
      problem << holder << " view " << Pile(view, holder).dump() << " vs engine " << Pile(engine, holder).dump() << "; ";
  return problem.str();
}

std::string CardsProblem(const Json& state) {
  auto viewIt = state.find("view");
  const Json& engine = EnginePiles(state);
  if (engine.is_null()) return "";
  std::string problem;
  if (viewIt != state.end() && viewIt->is_object()) problem += FullDeck(viewIt->at("piles"), "the view");
  problem += FullDeck(engine, "the engine");
  return problem;
}

std::string FaceOrderProblem(const Json& state) {
  std::string problem;
  auto viewIt = state.find("view");
  if (viewIt != state.end() && viewIt->is_object() && !Busy(state)) problem += FaceOrder(viewIt->at("piles"), "the view");
  const Json& engine = EnginePiles(state);
  if (!engine.is_null()) problem += FaceOrder(engine, "the engine");
  return problem;
}

std::string TableProblem(const Json& state) {
  return PilesProblem(state) + CardsProblem(state) + FaceOrderProblem(state);
}

std::string CountersProblem(const Json& before, const Json& after, const StepFacts& facts) {
  if (!before.contains("counters") || !after.contains("counters") || !before.at("counters").is_object() ||
      !after.at("counters").is_object())
    return "";
  int moves0 = Counter(before, "moves"), moves1 = Counter(after, "moves");
  int time0 = Counter(before, "time"), time1 = Counter(after, "time");
  int score0 = Counter(before, "score"), score1 = Counter(after, "score");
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
    if (StandardScoring(after) && time1 >= time0) allowed = 2 * ((time1 - time0 + 1) / 10 + 1);
    if (score0 - score1 > allowed)
      problem << "score went back " << score0 << " -> " << score1 << " without an undo (clock " << time0 << " -> "
              << time1 << "); ";
  }
  return problem.str();
}

std::string ResumeDifference(const Json& resumed, const Json& expected) {
  std::string d;
  if (EnginePiles(resumed) != EnginePiles(expected)) d += "engine piles; ";
  if (ViewPiles(resumed) != ViewPiles(expected)) d += "view piles; ";
  if (Counter(resumed, "moves") != Counter(expected, "moves")) d += "moves; ";
  int lost = Counter(resumed, "score") - Counter(expected, "score");
  bool standard = StandardScoring(expected);
  // (A penalty may be cut short by the floor at 0, so any loss up to 2 points per 10 s.)
  if (lost != 0 && !(standard && lost > 0 && lost <= 2 * (Counter(expected, "time") / 10 + 1)))
    d += "score; ";
  if (Counter(resumed, "time") > Counter(expected, "time")) d += "time; ";
  if (IntOf(resumed, "undoDepth", -1) != IntOf(expected, "undoDepth", -2)) d += "undo depth; ";
  return d;
}

}  // namespace reliability
