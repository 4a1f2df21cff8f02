/*
 * Builds a JSON tree in memory from a stream of named values and turns it into compact text on
 * request. State holds the root object and a stack of the containers still open, and each value
 * goes into the innermost one: under its name in an object, appended in an array. BeginObject and
 * BeginArray push a container and End pops it, so each Begin needs its End before the next sibling
 * is written.
 */
#include "platform/json/JsonWriter.h"

#include "platform/core/FloatText.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace platform {

struct JsonWriter::State {
  nlohmann::ordered_json root = nlohmann::ordered_json::object();
  // The open containers, innermost last; the root is always at the bottom.
  std::vector<nlohmann::ordered_json*> open{&root};

  // A name written twice in one object replaces the earlier value but keeps its first position.
  void Add(std::string_view name, nlohmann::ordered_json value) {
    nlohmann::ordered_json& top = *open.back();
    if (top.is_array())
      top.push_back(std::move(value));
    else
      top[std::string(name)] = std::move(value);
  }
  // The returned pointer goes on the open stack. It stays valid because, until End pops it, values
  // are added only inside the new container, so the parent's storage cannot grow and move it.
  nlohmann::ordered_json* AddContainer(std::string_view name, nlohmann::ordered_json value) {
    nlohmann::ordered_json& top = *open.back();
    if (top.is_array()) {
      top.push_back(std::move(value));
      return &top.back();
    }
    auto& slot = top[std::string(name)];
    slot = std::move(value);
    return &slot;
  }
};

JsonWriter::JsonWriter() : state_(std::make_unique<State>()) {}
JsonWriter::~JsonWriter() = default;

void JsonWriter::operator()(std::string_view name, bool value) { state_->Add(name, value); }
void JsonWriter::operator()(std::string_view name, int value) { state_->Add(name, value); }
void JsonWriter::operator()(std::string_view name, std::int64_t value) { state_->Add(name, value); }

void JsonWriter::operator()(std::string_view name, float value) {
  if (!std::isfinite(value)) {
    state_->Add(name, nullptr);  // JSON has no infinities or NaN
    return;
  }
  // Through the shortest text of the float, so 0.1f is written 0.1 and not 0.10000000149011612.
  // (to_chars and from_chars ignore the C locale, so a decimal comma can never creep in.)
  char text[32];
  auto written = WriteFloat(text, text + sizeof(text), value);
  double wide = value;
  ReadDouble(text, written.ptr, wide);
  state_->Add(name, wide);
}

void JsonWriter::operator()(std::string_view name, double value) {
  if (!std::isfinite(value))
    state_->Add(name, nullptr);
  else
    state_->Add(name, value);
}

void JsonWriter::operator()(std::string_view name, const std::string& value) { state_->Add(name, value); }
void JsonWriter::operator()(std::string_view name, const char* value) {
  // A null pointer becomes "", since a std::string must not be built from null.
  state_->Add(name, std::string(value ? value : ""));
}
void JsonWriter::operator()(std::string_view name, const std::optional<std::string>& value) {
  state_->Add(name, value.value_or(std::string()));
}

void JsonWriter::BeginObject(std::string_view name) {
  state_->open.push_back(state_->AddContainer(name, nlohmann::ordered_json::object()));
}

void JsonWriter::BeginArray(std::string_view name) {
  state_->open.push_back(state_->AddContainer(name, nlohmann::ordered_json::array()));
}

void JsonWriter::End() {
  // The root is never popped, so open.back() is valid even after a surplus End.
  if (state_->open.size() > 1) state_->open.pop_back();
}

std::string JsonWriter::Text() const { return DumpJson(state_->root); }

const nlohmann::ordered_json& JsonWriter::Value() const { return state_->root; }

std::string DumpJson(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace platform
