/*
 * Parses JSON text and reads its members into a record's fields, keeping the first problem as a
 * result. ReadJsonRecord drives it: ParseJson checks the nesting and builds the tree, a JsonReader
 * is set on the root, and the record's callback asks for members by name. The reader keeps a stack
 * of open containers; EnterObject and EnterArray push one, Select picks a list element, and Leave
 * must follow each successful enter. The stack holds pointers into the parsed tree, which
 * therefore has to stay alive and unchanged while it is read.
 */
#include "platform/json/JsonReader.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxDepth = 256;

// Deeper nesting than any record has is refused before parsing, so hostile text cannot exhaust the stack.
bool NestedTooDeeply(std::string_view text) {
  // Depth 256 passes and 257 is refused. Stray closing brackets may take the count below zero; the
  // parser rejects such text.
  int depth = 0;
  bool tooDeep = false;
  ForEachJsonBracket(text, [&](char c, int) {
    depth += (c == '[' || c == '{') ? 1 : -1;
    tooDeep = depth > kMaxDepth;
    return !tooDeep;
  });
  return tooDeep;
}

const char* TypeName(const Json& value) { return value.type_name(); }

}  // namespace

void ForEachJsonBracket(std::string_view text, const std::function<bool(char, int)>& bracket) {
  int line = 1;
  bool inString = false, escaped = false;
  for (char c : text) {
    // Counted before the string check, so a line break inside a string moves the line number on
    // too.
    if (c == '\n') ++line;
    if (inString) {
      // An escaped character is skipped whatever it is: an escaped quote does not end the string,
      // while after two backslashes the next quote does.
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{' || c == ']' || c == '}') {
      if (!bracket(c, line)) return;
    }
  }
}

struct JsonReader::State {
  struct Frame {
    const Json* container;
    std::size_t index = 0;  // the current element, inside a list
  };
  // The first frame is the root and is never popped, so back() is valid in every method.
  std::vector<Frame> frames;
  JsonReadResult result;
  // The names of the open members, for naming a member of the wrong type ("settings.moves").
  std::vector<std::string> path;

  // The member or current element; null when missing.
  const Json* Find(std::string_view name) const {
    const Frame& top = frames.back();
    if (top.container->is_array()) {
      // An index past the end gives null, which the readers treat like a missing member.
      return top.index < top.container->size() ? &(*top.container)[top.index] : nullptr;
    }
    if (!top.container->is_object()) return nullptr;
    auto it = top.container->find(name);
    return it == top.container->end() ? nullptr : &*it;
  }

  // The segment naming the member (or, inside a list, the element) about to be read.
  std::string Segment(std::string_view name) const {
    if (frames.back().container->is_array()) return "[" + std::to_string(frames.back().index) + "]";
    return std::string(name);
  }

  std::string Where(std::string_view name) const {
    std::string where;
    auto append = [&where](const std::string& segment) {
      // List indexes join without a dot: the path "tables", "[2]" and the member "x" give
      // "tables[2].x".
      if (!where.empty() && segment.front() != '[') where += '.';
      where += segment;
    };
    for (const auto& segment : path) append(segment);
    append(Segment(name));
    return where;
  }

  void WrongType(std::string_view name, const char* expected, const Json& got) {
    // Only the first problem is kept; later ones leave the status and text alone.
    if (result.status != JsonReadResult::Status::Ok) return;
    result.status = JsonReadResult::Status::WrongType;
    result.error = "member " + Where(name) + " should be " + expected + ", not " + TypeName(got);
  }
};

JsonReader::JsonReader(const Json& value) : state_(std::make_unique<State>()) {
  state_->frames.push_back({&value});
  if (!value.is_object()) {
    state_->result.status = JsonReadResult::Status::NotObject;
    state_->result.error = std::string("not a record but ") + TypeName(value);
  }
}

JsonReader::~JsonReader() = default;

void JsonReader::operator()(std::string_view name, bool& value) {
  const Json* found = state_->Find(name);
  // Missing and null both leave the value as the caller set it, which is how a record keeps its
  // defaults; the other readers do the same.
  if (!found || found->is_null()) return;
  if (found->is_boolean())
    value = found->get<bool>();
  else
    state_->WrongType(name, "true or false", *found);
}

void JsonReader::operator()(std::string_view name, std::int64_t& value) {
  const Json* found = state_->Find(name);
  if (!found || found->is_null()) return;
  // The library counts unsigned numbers as integers too, so they are left to the next branch,
  // which checks that they fit: 18446744073709551615 is reported instead of turning negative.
  if (found->is_number_integer() && !found->is_number_unsigned()) {
    value = found->get<std::int64_t>();
    return;
  }
  if (found->is_number_unsigned() &&
      found->get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<std::int64_t>::max())) {
    value = static_cast<std::int64_t>(found->get<std::uint64_t>());
    return;
  }
  // A whole number written as 3.0 is still that number.
  if (found->is_number_float()) {
    double d = found->get<double>();
    // 3.0 is read as 3, while 3.5 is reported. The bounds lie just inside the 64-bit range, about
    // 9.22e18, so the cast is defined.
    if (std::trunc(d) == d && d >= -9.2e18 && d <= 9.2e18) {
      value = static_cast<std::int64_t>(d);
      return;
    }
  }
  state_->WrongType(name, "a whole number", *found);
}

void JsonReader::operator()(std::string_view name, int& value) {
  // Starting from the present value means that a missing, null or mistyped member writes the same
  // value back below.
  std::int64_t wide = value;
  JsonReadResult before = state_->result;
  (*this)(name, wide);
  // Only a number that was really read can be out of range, 3000000000 for example, so Find
  // returns an element here and not null.
  if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
    const Json* found = state_->Find(name);
    state_->result = before;
    state_->WrongType(name, "a whole number that fits an int", *found);
    return;
  }
  value = static_cast<int>(wide);
}

void JsonReader::operator()(std::string_view name, double& value) {
  const Json* found = state_->Find(name);
  if (!found || found->is_null()) return;
  if (found->is_number())
    value = found->get<double>();
  else
    state_->WrongType(name, "a number", *found);
}

void JsonReader::operator()(std::string_view name, float& value) {
  double wide = value;
  (*this)(name, wide);
  // An infinite default has to get past this test: if its member were missing, Find would return
  // null and the dereference would fail.
  if (std::isfinite(wide) && std::fabs(wide) > double(std::numeric_limits<float>::max())) {
    state_->WrongType(name, "a number that fits a float", *state_->Find(name));
    return;
  }
  value = static_cast<float>(wide);
}

void JsonReader::operator()(std::string_view name, std::string& value) {
  const Json* found = state_->Find(name);
  if (!found || found->is_null()) return;
  if (found->is_string())
    value = found->get_ref<const std::string&>();
  else
    state_->WrongType(name, "a string", *found);
}

// Null does not clear an optional that already holds a string; it is left alone like a missing
// member.
void JsonReader::operator()(std::string_view name, std::optional<std::string>& value) {
  const Json* found = state_->Find(name);
  if (!found || found->is_null()) return;
  if (found->is_string())
    value = found->get_ref<const std::string&>();
  else
    state_->WrongType(name, "a string", *found);
}

bool JsonReader::EnterObject(std::string_view name) {
  const Json* found = state_->Find(name);
  if (!found || found->is_null()) return false;
  if (!found->is_object()) {
    state_->WrongType(name, "an object", *found);
    return false;
  }
  // The segment is taken before the new frame is pushed, because Segment looks at the top frame to
  // choose between a name and an index.
  state_->path.push_back(state_->Segment(name));
  state_->frames.push_back({found});
  return true;
}

std::optional<std::size_t> JsonReader::EnterArray(std::string_view name) {
  const Json* found = state_->Find(name);
  if (!found || found->is_null()) return std::nullopt;
  if (!found->is_array()) {
    state_->WrongType(name, "a list", *found);
    return std::nullopt;
  }
  state_->path.push_back(state_->Segment(name));
  state_->frames.push_back({found});
  // An empty list gives 0 and is still entered, so it needs a Leave; nullopt means nothing was
  // entered.
  return found->size();
}

void JsonReader::Select(std::size_t index) { state_->frames.back().index = index; }

void JsonReader::Leave() {
  // The root frame stays. It has no path segment, so path is one shorter than frames and the two
  // pop in step.
  if (state_->frames.size() <= 1) return;
  state_->frames.pop_back();
  state_->path.pop_back();
}

const JsonReadResult& JsonReader::Result() const { return state_->result; }

JsonReadResult ParseJson(std::string_view text, Json& out) {
  JsonReadResult result;
  // Cleared first, so the early return for deep nesting does not leave the caller's old value in
  // place.
  out = nullptr;
  if (NestedTooDeeply(text)) {
    result.status = JsonReadResult::Status::NotJson;
    result.error = "not JSON: nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return result;
  }
  try {
    // The library reports where the text went wrong only through its exception; it stays in here.
    out = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    out = nullptr;
    result.status = JsonReadResult::Status::NotJson;
    result.error = std::string("not JSON: ") + e.what();
  }
  return result;
}

// The error text becomes what(), and the whole result is kept so that a catcher can still tell the
// status.
JsonFormatError::JsonFormatError(const JsonReadResult& result) : std::runtime_error(result.error), result_(result) {}

void ThrowIfFailed(const JsonReadResult& result) {
  if (!result) throw JsonFormatError(result);
}

JsonReadResult ReadJsonRecord(std::string_view text, const std::function<void(JsonReader&)>& fields) {
  // Declared before the reader, which points into it, so it is destroyed after the reader.
  Json value;
  JsonReadResult parsed = ParseJson(text, value);
  if (!parsed) return parsed;
  JsonReader reader(value);
  // Returning before the callback leaves the record untouched when the root is no object. A wrong
  // member type shows up only after the callback, when the other members have been read.
  if (!reader.Result()) return reader.Result();
  fields(reader);
  return reader.Result();
}

}  // namespace platform
