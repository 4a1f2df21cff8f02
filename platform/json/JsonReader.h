#pragma once
// Reads a record from JSON text through the same Fields(io) list the writer uses. Reading tolerates:
// a missing member keeps the record's default, unknown members are ignored, null keeps the default. It
// reports: text that is not JSON, JSON that is not an object, and members of the wrong type (the first
// one is named; the other members are still read). It never throws.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/json/JsonWriter.h"

namespace platform {

// The outcome of reading a record.
struct JsonReadResult {
  enum class Status { Ok, NotJson, NotObject, WrongType };
  Status status = Status::Ok;  // Ok: every member present had the right type
  std::string error;           // what went wrong, for the log; empty when Ok

  bool Ok() const { return status == Status::Ok; }
  explicit operator bool() const { return Ok(); }
};

class JsonReader {
 public:
  // Reads from a value the caller holds (it must outlive the reader).
  explicit JsonReader(const nlohmann::ordered_json& value);
  ~JsonReader();
  JsonReader(const JsonReader&) = delete;
  JsonReader& operator=(const JsonReader&) = delete;

  // One member (or, inside a list, the current element: the name is then ignored).
  void operator()(std::string_view name, bool& value);
  void operator()(std::string_view name, int& value);
  void operator()(std::string_view name, std::int64_t& value);
  void operator()(std::string_view name, float& value);
  void operator()(std::string_view name, double& value);
  void operator()(std::string_view name, std::string& value);
  void operator()(std::string_view name, std::optional<std::string>& value);

  template <class E>
  requires std::is_enum_v<E>
  void operator()(std::string_view name, E& value) {
    std::int64_t number = static_cast<std::int64_t>(value);
    (*this)(name, number);
    value = static_cast<E>(number);
  }

  template <JsonRecord T>
  void operator()(std::string_view name, T& record) {
    if (!EnterObject(name)) return;
    record.Fields(*this);
    Leave();
  }

  template <class T>
  void operator()(std::string_view name, std::vector<T>& list) {
    std::optional<std::size_t> size = EnterArray(name);
    if (!size) return;
    list.assign(*size, T{});
    for (std::size_t i = 0; i < *size; ++i) {
      Select(i);
      if constexpr (std::is_same_v<T, bool>) {
        bool element = false;
        (*this)(std::string_view(), element);
        list[i] = element;
      } else {
        (*this)(std::string_view(), list[i]);
      }
    }
    Leave();
  }

  // A fixed array takes the first N elements; missing ones keep their defaults.
  template <class T, std::size_t N>
  void operator()(std::string_view name, std::array<T, N>& list) {
    std::optional<std::size_t> size = EnterArray(name);
    if (!size) return;
    for (std::size_t i = 0; i < N && i < *size; ++i) {
      Select(i);
      (*this)(std::string_view(), list[i]);
    }
    Leave();
  }

  // The first problem met, or Ok.
  const JsonReadResult& Result() const;

  // Enters the member (or current element) when it is an object; false (and keeps the defaults)
  // when it is missing or null, false with a WrongType report when it is something else.
  bool EnterObject(std::string_view name);
  // The same for a list; gives its length.
  std::optional<std::size_t> EnterArray(std::string_view name);
  // Inside a list: makes element i the current one.
  void Select(std::size_t index);
  void Leave();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Parses JSON text without throwing. Text that is not JSON (or nested deeper than 256 levels) gives
// NotJson and leaves `out` null.
JsonReadResult ParseJson(std::string_view text, nlohmann::ordered_json& out);

// Calls `bracket(c, line)` for every '{', '[', '}' and ']' of `text` outside its strings, with the
// 1-based line it stands on, until the callback answers false. A reading of the text's shape that
// needs no parse (how deep it nests, where its objects begin).
void ForEachJsonBracket(std::string_view text, const std::function<bool(char, int)>& bracket);

// Reads a record from text into `record`, which keeps its defaults for every member missing.
JsonReadResult ReadJsonRecord(std::string_view text, const std::function<void(JsonReader&)>& fields);

template <JsonRecord T>
JsonReadResult FromJson(std::string_view text, T& record) {
  return ReadJsonRecord(text, [&record](JsonReader& reader) { record.Fields(reader); });
}

// The format error of a record that could not be read, for callers that want an exception.
class JsonFormatError : public std::runtime_error {
 public:
  explicit JsonFormatError(const JsonReadResult& result);
  const JsonReadResult& Result() const { return result_; }

 private:
  JsonReadResult result_;
};

// Throws JsonFormatError unless the result is Ok.
void ThrowIfFailed(const JsonReadResult& result);

// As FromJson, but a record that cannot be read throws JsonFormatError.
template <JsonRecord T>
void FromJsonOrThrow(std::string_view text, T& record) {
  ThrowIfFailed(FromJson(text, record));
}

}  // namespace platform
