#pragma once
// A list stored on its own is kept as an object with one member, "private_ad", holding the list:
// {"private_ad":[{...},{...}]}. This is the stored form of lists such as the saved table layout.

#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"

namespace platform {

template <class T>
struct JsonArrayWrapper {
  std::vector<T> private_ad;  // [] the wrapped list

  template <class Io>
  void Fields(Io& io) {
    io("private_ad", private_ad);
  }
};

// The list as its wrapper object's JSON text.
template <class T>
std::string ToJsonArray(const std::vector<T>& list) {
  JsonWriter writer;
  writer("private_ad", list);
  return writer.Text();
}

// Reads the wrapper's list into `list`. A wrapper without the member gives an empty list; text that is
// not a wrapper object is reported and leaves `list` as it was.
template <class T>
JsonReadResult FromJsonArray(std::string_view text, std::vector<T>& list) {
  JsonArrayWrapper<T> wrapper;
  JsonReadResult result = FromJson(text, wrapper);
  if (result.status == JsonReadResult::Status::NotJson || result.status == JsonReadResult::Status::NotObject)
    return result;
  list = std::move(wrapper.private_ad);
  return result;
}

}  // namespace platform
