// Any text read as a stored record is refused or read, and what was read writes out and reads back
// the same, for a record with every kind of field and for an array of records.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonArrayWrapper.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzEntries.h"

namespace {

struct Step {
  int id = 0;
  bool isOpen = false;
  template <class Io>
  void Fields(Io& io) {
    io("id", id);
    io("isOpen", isOpen);
  }
};

struct Record {
  bool flag = true;
  int number = 1;
  float ratio = 0.5f;
  std::string text;
  std::optional<std::string> unset;
  std::vector<int> numbers;
  std::vector<Step> steps;
  template <class Io>
  void Fields(Io& io) {
    io("flag", flag);
    io("number", number);
    io("ratio", ratio);
    io("text", text);
    io("unset", unset);
    io("numbers", numbers);
    io("steps", steps);
  }
};

}  // namespace

namespace solitaire::fuzz {

int FuzzJsonRecord(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Record record;
  if (platform::FromJson(text, record)) {
    const std::string written = platform::ToJson(record);
    Record again;
    Require(platform::FromJson(written, again).Ok(), "a record read does not read again once written");
    Require(platform::ToJson(again) == written, "a record read and written again does not read the same");
  }
  std::vector<Step> steps;
  if (platform::FromJsonArray(text, steps)) {
    const std::string written = platform::ToJsonArray(steps);
    std::vector<Step> again;
    Require(platform::FromJsonArray(written, again).Ok(), "an array read does not read again once written");
    Require(platform::ToJsonArray(again) == written, "an array read and written again does not read the same");
  }
  return 0;
}

}  // namespace solitaire::fuzz
