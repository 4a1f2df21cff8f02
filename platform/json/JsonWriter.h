#pragma once
// Writes a record as compact JSON: members in the order the record lists them, no spaces or line
// breaks, booleans as true/false, an unset optional string as "", enums as their number, floats in
// their shortest form (0.1f is written 0.1). A record lists its members in one template used for
// both reading and writing:
//   template <class Io> void Fields(Io& io) { io("id", id); io("dataCardResumes", dataCardResumes); }
// Needs only this header; the JSON library stays in JsonWriter.cpp.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

class JsonWriter;
class JsonReader;

// A record type: lists its members through Fields(io) for both the reader and the writer.
template <class T>
concept JsonRecord = requires(T& record, JsonWriter& writer, JsonReader& reader) {
  record.Fields(writer);
  record.Fields(reader);
};

class JsonWriter {
 public:
  JsonWriter();
  ~JsonWriter();
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  // One member (or, inside a list, one element: the name is then ignored).
  void operator()(std::string_view name, bool value);
  void operator()(std::string_view name, int value);
  void operator()(std::string_view name, std::int64_t value);
  void operator()(std::string_view name, float value);
  void operator()(std::string_view name, double value);
  void operator()(std::string_view name, const std::string& value);
  void operator()(std::string_view name, const char* value);
  void operator()(std::string_view name, const std::optional<std::string>& value);

  template <class E>
  requires std::is_enum_v<E>
  void operator()(std::string_view name, E value) { (*this)(name, static_cast<std::int64_t>(value)); }

  template <JsonRecord T>
  void operator()(std::string_view name, const T& record) {
    BeginObject(name);
    // Fields is shared with the reader and so not const; the writer only reads the members.
    const_cast<T&>(record).Fields(*this);
    End();
  }

  template <class T>
  void operator()(std::string_view name, const std::vector<T>& list) {
    BeginArray(name);
    for (const auto& element : list) (*this)(std::string_view(), static_cast<const T&>(element));
    End();
  }

  template <class T, std::size_t N>
  void operator()(std::string_view name, const std::array<T, N>& list) {
    BeginArray(name);
    for (const auto& element : list) (*this)(std::string_view(), element);
    End();
  }

  // The text written so far; complete once the top record is done.
  std::string Text() const;
  // The value written so far, for callers that hold a JSON value themselves.
  const nlohmann::ordered_json& Value() const;

  void BeginObject(std::string_view name);
  void BeginArray(std::string_view name);
  void End();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The record as compact JSON text.
template <JsonRecord T>
std::string ToJson(const T& record) {
  JsonWriter writer;
  const_cast<T&>(record).Fields(writer);
  return writer.Text();
}

// Compact JSON text of a value; text that is not valid UTF-8 is written with replacement characters
// instead of failing.
std::string DumpJson(const nlohmann::ordered_json& value);

}  // namespace platform
