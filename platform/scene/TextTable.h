#pragma once
// The app's table of translated texts, as the text nodes see it. The localization service sets it
// on the world (TextTable::Install); without it, or before it has loaded, every text shows what its
// code wrote (the base language).
//
// A text node is translated by its key when it has one, else by its own text as written in the base
// language (so a text that code composes from fixed words is translated where that exact text is in
// the table). A value that is not known leaves the written text.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/scene/World.h"

namespace platform {

class TextTable {
 public:
  virtual ~TextTable() = default;
  virtual bool IsReady() const = 0;
  // The loaded language's text for a key; nullopt when the key is not in the table.
  virtual std::optional<std::string> ValueOfKey(std::string_view key) const = 0;
  // The loaded language's text for a text written in the base language; nullopt when none.
  virtual std::optional<std::string> ValueOfBase(std::string_view baseText) const = 0;
  // The font of the loaded language ("" the default font).
  virtual std::string FontName() const = 0;

  // Makes `table` the world's table (null: none); the caller clears it before the table goes away.
  static void Install(World& world, const TextTable* table) { world.Extension<Slot>().table = table; }
  // Counts the times every text of the world took the table's texts again (a load, a change of
  // language): a component that composes texts from translated words composes them again when it
  // sees the count change.
  static std::uint64_t Generation(World& world) { return world.Extension<Slot>().generation; }
  static void NextGeneration(World& world) { ++world.Extension<Slot>().generation; }
  // The world's table when it is loaded, else null.
  static const TextTable* Of(World& world) {
    const TextTable* table = world.Extension<Slot>().table;
    return table && table->IsReady() ? table : nullptr;
  }
  // The text of `key` in the loaded language, else `base` (for texts composed in code).
  static std::string Lookup(World& world, std::string_view key, std::string_view base) {
    if (const TextTable* table = Of(world))
      if (std::optional<std::string> value = table->ValueOfKey(key)) return *value;
    return std::string(base);
  }
  // A text composed from the loaded language's pattern for `key` (else `basePattern`): every
  // "{name}" takes its value, so each language orders the words round the values as it needs.
  static std::string Compose(World& world, std::string_view key, std::string_view basePattern,
                             std::initializer_list<std::pair<std::string_view, std::string>> values) {
    return Fill(Lookup(world, key, basePattern), values);
  }
  // One pass over the pattern: a value is never read as a pattern; a mark without a value stays.
  static std::string Fill(std::string_view pattern,
                          std::initializer_list<std::pair<std::string_view, std::string>> values) {
    std::string out;
    std::size_t at = 0;
    while (at < pattern.size()) {
      const std::size_t open = pattern.find('{', at);
      const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
      if (close == std::string_view::npos) break;
      out.append(pattern.substr(at, open - at));
      const std::string_view name = pattern.substr(open + 1, close - open - 1);
      const auto* value = std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.first == name; });
      if (value != values.end()) {
        out += value->second;
      } else {
        out.append(pattern.substr(open, close - open + 1));
      }
      at = close + 1;
    }
    if (at < pattern.size()) out.append(pattern.substr(at));
    return out;
  }

 private:
  struct Slot {
    const TextTable* table = nullptr;
    std::uint64_t generation = 0;
  };
};

}  // namespace platform
