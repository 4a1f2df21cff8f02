// Fuzz target: any text read as a stored record must be reported or read, never crash, and what was
// read must write out again as a record.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonArrayWrapper.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"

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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Record record;
  if (platform::FromJson(text, record)) {
    Record again;
    if (!platform::FromJson(platform::ToJson(record), again)) std::abort();
  }
  std::vector<Step> steps;
  platform::FromJsonArray(text, steps);
  platform::ToJsonArray(steps);
  return 0;
}
