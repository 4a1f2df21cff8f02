// The only reader of the dump's JSON in the tests: the dump into plain structs.
#include "tests/support/DumpState.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "tests/support/DumpStateJson.h"

namespace testsupport {
namespace {

using Json = nlohmann::ordered_json;

// At returns a reference, so an unknown path needs an object that outlives the call.
const Field kMissing{};

std::string KindName(Field::Kind kind) {
  switch (kind) {
    case Field::Kind::Missing: return "missing";
    case Field::Kind::Null: return "null";
    case Field::Kind::Bool: return "a bool";
    case Field::Kind::Number: return "a number";
    case Field::Kind::String: return "a string";
    case Field::Kind::Array: return "an array";
    case Field::Kind::Object: return "an object";
  }
  return "?";
}

// Marked noreturn because the typed getters read the field straight after their check. The message
// names both kinds, for example: dump value 'dialog/head' is null, not a string.
[[noreturn]] void WrongKind(std::string_view path, const Field& field, const char* wanted) {
  throw std::runtime_error("dump value '" + std::string(path) + "' is " + KindName(field.kind) + ", not " + wanted);
}

// JSON object keys are strings, so {"3": [[12, true]]} becomes pile 3 holding card 12 face up. A
// value that is not an object gives no piles, but a holder that does not start with a number, or a
// card with fewer than two elements, throws.
Piles PilesOf(const Json& piles) {
  Piles out;
  if (!piles.is_object()) return out;
  for (const auto& [holder, cards] : piles.items()) {
    // Indexing creates the entry even when the holder has no cards, so an empty pile is still
    // present in the result.
    Pile& pile = out[std::stoi(holder)];
    for (const auto& card : cards) pile.push_back({card.at(0).get<int>(), card.at(1).get<bool>()});
  }
  return out;
}

// The fallback covers three cases alike: no object, no such key, and a value of another type.
// Callers that must tell these apart use the flattened fields.
bool BoolOr(const Json& object, const char* key, bool fallback) {
  if (!object.is_object()) return fallback;
  auto it = object.find(key);
  return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// Accepts floating-point numbers too and cuts off the fraction, so 2.7 reads as 2; DumpState::Int
// rejects such a value.
int IntOr(const Json& object, const char* key, int fallback) {
  if (!object.is_object()) return fallback;
  auto it = object.find(key);
  return it != object.end() && it->is_number() ? it->get<int>() : fallback;
}

// Items that are not strings are skipped, so the result can be shorter than the list.
std::vector<std::string> StringsOf(const Json& list) {
  std::vector<std::string> out;
  if (list.is_array())
    for (const auto& item : list)
      if (item.is_string()) out.push_back(item.get<std::string>());
  return out;
}

// Every value below `value` into `fields`, but the typed piles and nodes.
void Flatten(const Json& value, const std::string& path, std::map<std::string, Field, std::less<>>& fields) {
  // Paths join keys and indexes with slashes: {"dialog": {"buttons": ["OK"]}} yields "dialog",
  // "dialog/buttons" and "dialog/buttons/0". The three paths skipped here get no field, yet they
  // still count in the size of the object that holds them.
  if (path == "view/piles" || path == "engine/piles" || path == "nodes") return;
  Field field;
  switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded: field.kind = Field::Kind::Null; break;
    case Json::value_t::boolean:
      field.kind = Field::Kind::Bool;
      field.flag = value.get<bool>();
      break;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      field.kind = Field::Kind::Number;
      // Integers and fractions share one double, so 3 and 3.0 compare equal; Int tells whole
      // numbers apart by their value.
      field.number = value.get<double>();
      break;
    case Json::value_t::string:
      field.kind = Field::Kind::String;
      field.text = value.get<std::string>();
      break;
    case Json::value_t::array:
      field.kind = Field::Kind::Array;
      field.size = value.size();
      for (std::size_t i = 0; i < value.size(); ++i) Flatten(value[i], path + "/" + std::to_string(i), fields);
      break;
    case Json::value_t::object:
      field.kind = Field::Kind::Object;
      field.size = value.size();
      // At the root the path is empty, and joining would put a slash in front of every top-level
      // key.
      for (const auto& [key, item] : value.items()) Flatten(item, path.empty() ? key : path + "/" + key, fields);
      break;
    case Json::value_t::binary: field.kind = Field::Kind::Null; break;
  }
  // The root itself has no path to be looked up by, so it is not stored. The field is moved only
  // now, after the recursion, as its contents are no longer needed.
  if (!path.empty()) fields[path] = std::move(field);
}

// Arrays and objects show only their size, because a difference in an element is reported under
// that element's own path.
std::string FieldText(const Field& field) {
  std::ostringstream out;
  switch (field.kind) {
    case Field::Kind::Missing: return "(missing)";
    case Field::Kind::Null: return "null";
    case Field::Kind::Bool: return field.flag ? "true" : "false";
    case Field::Kind::Number: out << field.number; return out.str();
    case Field::Kind::String: return "\"" + field.text + "\"";
    case Field::Kind::Array: return "array of " + std::to_string(field.size);
    case Field::Kind::Object: return "object of " + std::to_string(field.size);
  }
  return "?";
}

}  // namespace

// Reads the known sections into typed members, then flattens the whole dump for lookup by path.
// Absent sections leave their members at the defaults, so a partial dump is accepted; only the
// root has to be an object. The error text is cut to 200 characters to keep a huge dump out of the
// test output.
DumpState FromJson(const nlohmann::ordered_json& state) {
  if (!state.is_object()) throw std::runtime_error("a dump is a JSON object, got: " + state.dump().substr(0, 200));
  DumpState out;
  out.frame = IntOr(state, "frame", 0);
  if (auto it = state.find("time"); it != state.end() && it->is_number()) out.time = it->get<double>();
  if (auto it = state.find("scene"); it != state.end() && it->is_string()) out.scene = it->get<std::string>();

  // section returns a reference, so an absent section needs a null value that lives on. Null then
  // fails the is_object and is_array checks below, just like a section dumped as null.
  static const Json kNull;
  auto section = [&](const char* name) -> const Json& {
    auto it = state.find(name);
    return it == state.end() ? kNull : *it;
  };
  const Json& view = section("view");
  if (view.is_object()) {
    out.hasView = true;
    // value() supplies a null when "piles" is absent, which PilesOf turns into an empty map. It
    // throws on anything but an object, hence the check before it.
    out.view = PilesOf(view.value("piles", Json()));
    out.viewBusy = BoolOr(view, "busy", false);
    out.viewAnimating = BoolOr(view, "animating", false);
  }
  const Json& engine = section("engine");
  if (engine.is_object()) {
    out.hasEngine = true;
    out.engine = PilesOf(engine.value("piles", Json()));
  }
  const Json& counters = section("counters");
  if (counters.is_object()) {
    out.hasCounters = true;
    // Minus one marks a counter that is absent, so it cannot be mistaken for a real 0.
    out.counters = {IntOr(counters, "moves", -1), IntOr(counters, "time", -1), IntOr(counters, "score", -1)};
  }
  out.undoDepth = IntOr(state, "undoDepth", -1);
  out.loadSuccess = BoolOr(state, "loadSuccess", false);
  out.isGameStarted = BoolOr(state, "isGameStarted", false);
  out.isGameWin = BoolOr(state, "isGameWin", false);
  out.windows = StringsOf(section("windows"));
  const Json& dialog = section("dialog");
  if (dialog.is_object()) {
    // Filled in locally and assigned only for an object, so with no dialog open the member stays
    // as it was constructed.
    Dialog d;
    if (auto it = dialog.find("head"); it != dialog.end() && it->is_string()) d.head = it->get<std::string>();
    if (auto it = dialog.find("info"); it != dialog.end() && it->is_string()) d.info = it->get<std::string>();
    d.buttons = StringsOf(dialog.value("buttons", Json()));
    out.dialog = std::move(d);
  }
  const Json& nodes = section("nodes");
  if (nodes.is_array()) {
    out.nodes.reserve(nodes.size());
    for (const auto& entry : nodes) {
      NodeState node;
      // Unlike the BoolOr call below, value() throws if the entry is not an object or the text has
      // another type; only an absent key gives the empty string.
      node.path = entry.value("path", "");
      node.name = entry.value("name", "");
      node.active = BoolOr(entry, "active", false);
      // A rect counts only with exactly four elements, in the order left, top, width, height.
      // Otherwise hasRect is not set, and callers should check it before using the numbers.
      if (auto it = entry.find("rect"); it != entry.end() && it->is_array() && it->size() == 4) {
        node.hasRect = true;
        node.left = (*it)[0].get<double>();
        node.top = (*it)[1].get<double>();
        node.width = (*it)[2].get<double>();
        node.height = (*it)[3].get<double>();
      }
      out.nodes.push_back(std::move(node));
    }
  }
  Flatten(state, "", out.fields);
  return out;
}

DumpState ParseDump(std::string_view line) {
  // With exceptions off, the parser returns a discarded value for bad text, which lets the error
  // below quote the start of the offending line.
  Json state = Json::parse(line, nullptr, /*allow_exceptions=*/false);
  if (state.is_discarded()) throw std::runtime_error("not a JSON dump: " + std::string(line.substr(0, 200)));
  return FromJson(state);
}

// For lines that may or may not be a dump. Valid JSON that is not an object, such as 42, also
// gives nullopt; a dump whose contents are malformed, for example a pile under a non-numeric
// holder, still throws from FromJson.
std::optional<DumpState> TryParseDump(std::string_view line) {
  Json state = Json::parse(line, nullptr, /*allow_exceptions=*/false);
  if (state.is_discarded() || !state.is_object()) return std::nullopt;
  return FromJson(state);
}

const Field& DumpState::At(std::string_view path) const {
  // The map's transparent comparison lets it search by string_view without building a string.
  auto it = fields.find(path);
  return it == fields.end() ? kMissing : it->second;
}

// Treats an absent path and a JSON null alike; use At and its kind where the difference matters.
bool DumpState::IsNull(std::string_view path) const {
  const Field& field = At(path);
  return field.kind == Field::Kind::Missing || field.kind == Field::Kind::Null;
}

bool DumpState::Bool(std::string_view path) const {
  const Field& field = At(path);
  if (field.kind != Field::Kind::Bool) WrongKind(path, field, "a bool");
  return field.flag;
}

int DumpState::Int(std::string_view path) const {
  const Field& field = At(path);
  // A whole value passes however it was written, so 3.0 gives 3, while 3.5 throws.
  if (field.kind != Field::Kind::Number || std::floor(field.number) != field.number)
    WrongKind(path, field, "a whole number");
  return static_cast<int>(field.number);
}

double DumpState::Number(std::string_view path) const {
  const Field& field = At(path);
  if (field.kind != Field::Kind::Number) WrongKind(path, field, "a number");
  return field.number;
}

std::string DumpState::String(std::string_view path) const {
  const Field& field = At(path);
  if (field.kind != Field::Kind::String) WrongKind(path, field, "a string");
  return field.text;
}

std::size_t DumpState::Size(std::string_view path) const {
  const Field& field = At(path);
  if (field.kind != Field::Kind::Array && field.kind != Field::Kind::Object)
    WrongKind(path, field, "an array or object");
  return field.size;
}

// Reads each element through its own path, so one that is not a string throws and is named by
// index, such as "windows/1", where StringsOf would drop it.
std::vector<std::string> DumpState::Strings(std::string_view path) const {
  const Field& field = At(path);
  if (field.kind != Field::Kind::Array) WrongKind(path, field, "an array");
  std::vector<std::string> out;
  for (std::size_t i = 0; i < field.size; ++i) out.push_back(String(std::string(path) + "/" + std::to_string(i)));
  return out;
}

// An absent holder and an empty pile look the same here; search the view map to tell them apart.
const Pile& DumpState::ViewPile(int holder) const {
  static const Pile kEmpty;
  auto it = view.find(holder);
  return it == view.end() ? kEmpty : it->second;
}

// Returns the first match in dump order, or null. The pointer leads into nodes and is valid only
// while that vector is unchanged.
const NodeState* DumpState::FindNode(std::string_view path) const {
  for (const NodeState& node : nodes)
    if (node.path == path) return &node;
  return nullptr;
}

// Lists piles first, then nodes, then the remaining fields, so a small limit keeps the pile lines.
// The limit cuts the output, not the comparing. An empty result means no difference was found,
// provided the limit is above zero.
std::vector<std::string> Differences(const DumpState& a, const DumpState& b, std::size_t limit) {
  std::vector<std::string> out;
  auto add = [&](const std::string& line) {
    if (out.size() < limit) out.push_back(line);
  };
  auto piles = [&](const char* what, const Piles& x, const Piles& y) {
    // Used as a sorted set of the holders on either side, so that a pile present in only one dump
    // is visited too.
    std::map<int, bool> holders;
    for (const auto& [holder, cards] : x) holders[holder] = true;
    for (const auto& [holder, cards] : y) holders[holder] = true;
    for (const auto& [holder, unused] : holders) {
      auto i = x.find(holder), j = y.find(holder);
      // An absent pile is compared as an empty one, so a holder missing on one side and empty on
      // the other is no difference.
      Pile p = i == x.end() ? Pile{} : i->second, q = j == y.end() ? Pile{} : j->second;
      if (p != q) add(std::string(what) + " " + std::to_string(holder) + ": " + Describe(p) + " vs " + Describe(q));
    }
  };
  piles("view", a.view, b.view);
  piles("engine", a.engine, b.engine);
  if (a.nodes != b.nodes) {
    std::size_t n = std::max(a.nodes.size(), b.nodes.size());
    // Nodes are paired by index, so one inserted early shifts all that follow: A, B against X, A,
    // B reports A vs X, B vs A and (none) vs B. Only paths are printed, so nodes that differ in
    // another member show the same path twice.
    for (std::size_t i = 0; i < n; ++i) {
      const NodeState* p = i < a.nodes.size() ? &a.nodes[i] : nullptr;
      const NodeState* q = i < b.nodes.size() ? &b.nodes[i] : nullptr;
      if (p && q && *p == *q) continue;
      add("node " + std::to_string(i) + ": " + (p ? p->path : "(none)") + " vs " + (q ? q->path : "(none)"));
    }
  }
  for (const auto& [path, field] : a.fields) {
    const Field& other = b.At(path);
    if (!(field == other)) add(path + ": " + FieldText(field) + " vs " + FieldText(other));
  }
  // The loop above already covered each path of a, including those b lacks; this one adds the
  // paths found only in b.
  for (const auto& [path, field] : b.fields)
    if (a.At(path).kind == Field::Kind::Missing) add(path + ": (missing) vs " + FieldText(field));
  return out;
}

// Gives text such as [12 up, 5 down], with the separator before each card but the first; an empty
// pile prints as [].
std::string Describe(const Pile& pile) {
  std::ostringstream out;
  out << "[";
  for (std::size_t i = 0; i < pile.size(); ++i) out << (i ? ", " : "") << pile[i];
  out << "]";
  return out.str();
}

std::string Describe(const Piles& piles) {
  std::string out;
  for (const auto& [holder, pile] : piles) out += std::to_string(holder) + " " + Describe(pile) + "; ";
  return out;
}

std::ostream& operator<<(std::ostream& out, const Card& card) {
  return out << card.id << (card.faceUp ? " up" : " down");
}

std::ostream& operator<<(std::ostream& out, const Counters& counters) {
  return out << "moves " << counters.moves << ", time " << counters.time << ", score " << counters.score;
}

}  // namespace testsupport
