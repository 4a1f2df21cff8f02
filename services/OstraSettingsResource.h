#pragma once
// The framework settings record as a resource: "NimboSettings", read from NimboSettings.json in the
// app's assets folder (data/) on first load. A file that is missing registers nothing (the start-up
// scene then reports the record missing); a file that is not a JSON object loads as nothing, with a
// warning; a member of the wrong type, or a number outside its range, keeps its default, with a warning.

#include <filesystem>
#include <memory>
#include <string_view>

namespace platform {
class App;
}

namespace solitaire {

struct OstraSettings;

class OstraSettingsResource {
 public:
  static constexpr std::string_view FILE_NAME = "NimboSettings.json";

  // Registers the loader when `assetsFolder` (or, when empty, the device's assets folder) holds the
  // file; true when it did.
  static bool Register(platform::App& app, std::filesystem::path assetsFolder = {});
  // The record read from JSON text; null (with a warning naming `origin`) when it is not an object.
  // Numbers outside their sane range (KeepNumbersInRange) take their defaults.
  static std::shared_ptr<const OstraSettings> Parse(std::string_view text, std::string_view origin);
  // Puts back the default of every number outside its range (seconds of the logo 0 … 60, the pauses
  // between advertisements 0 … a day, levels and rewards 0 … a million), with one warning naming them.
  static void KeepNumbersInRange(OstraSettings& record, std::string_view origin);

  static constexpr double kMaxAnimationTime = 60;
  static constexpr double kMaxAdPause = 86400;
  static constexpr double kMaxCount = 1000000;
};

}  // namespace solitaire
