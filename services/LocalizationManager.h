#pragma once
// The table of translated texts. LoadLocalizedText reads a translation file from the app's assets
// folder (data/) and keeps, for every key, the text of the requested language (the base text where
// that language has none); the world's text nodes then show it (see platform TextTable), and every
// text takes its new value when a load completes.
//
// The file (JSON, UTF-8): {"base_language": "en", "items": [{"key": "...", "base_value": "...",
// "localized_values": [{"language": "de", "value": "..."}, ...]}, ...]}. A file that is not valid
// UTF-8 JSON, or an item with a missing field or a field of the wrong type, is refused with one error
// naming its line, and the texts stay as written; a repeated key keeps its first value with a warning.
//
// The language shown: the player's stored choice (STORED_LANGUAGE_KEY in the framework store, set by
// the settings window or the driver line `language CODE`), else the record's `localizationLanguage`;
// "auto" takes the system locale (LC_ALL, LC_MESSAGES, LANG), and a locale that names none of the
// file's languages ("C", "POSIX", "ja_JP") is the base language.

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/LanguageChoice.h"
#include "platform/scene/TextTable.h"
#include "services/OstraSettings.h"

namespace solitaire {

// What a translation file holds, once read and checked.
struct LocalizationFile {
  struct Item {
    std::string key;
    std::string baseValue;
    std::map<std::string, std::string> values;  // language -> text
  };
  std::string baseLanguage;
  std::vector<Item> items;
  std::vector<std::string> Languages() const;  // the base language first, then the others as found
};

struct LocalizationParse {
  std::optional<LocalizationFile> file;  // nullopt: refused
  std::string error;                     // why, naming the line
  std::vector<std::string> warnings;     // repeated keys
};

class LocalizationManager : public platform::Component, public platform::TextTable, public platform::LanguageChoice {
 public:
  static constexpr const char* NOT_FOUND = "Localized text not found";
  static constexpr const char* STORED_LANGUAGE_KEY = "LocalizationManager::language";
  static constexpr const char* AUTO = "auto";
  static constexpr const char* BASE = "base";

  static LocalizationManager* Instance();

  // Reads fileName + ".json" from the assets folder and keeps the texts of `language` (a code of the
  // file, "base", or a locale name such as "de_DE.UTF-8"). The texts are ready when it returns; on
  // any failure the manager stays not ready and the texts as written.
  void LoadLocalizedText(const std::string& fileName, const std::string& language);
  // The text of a key: "" without a manager or before a load; the marker and the key where the key
  // is unknown (a release build gives the base text where the file has one, else "").
  static std::string GetLocalizedValue(const std::string& key);
  // The font of the loaded language ("" none, or not ready).
  static std::string GetLocalizedFont();
  bool IsReady() const override { return isReady_; }

  // The language loaded ("" before a load) and those the file offers.
  const std::string& LoadedLanguage() const { return loadedLanguage_; }
  const std::vector<std::string>& Languages() const { return languages_; }
  std::size_t Count() const { return localizedText_.size(); }
  // The player's choice (a language code, or "auto"): stored, loaded and shown at once.
  void ChooseLanguage(const std::string& language) override;
  // The choice in force: the stored one, else the record's.
  std::string ChosenLanguage() const override;
  std::vector<std::string> OfferedLanguages() const override { return languages_; }

  // Reads and checks a translation file's text.
  static LocalizationParse Parse(std::string_view text);
  // The file's language that a configured name or locale stands for ("" the base language):
  // "auto" reads the environment through `env`.
  static std::string ResolveLanguage(std::string_view configured, const std::vector<std::string>& languages,
                                     const std::string& baseLanguage, std::string (*env)(const char*) = &SystemEnv);
  static std::string SystemEnv(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
  }

  std::shared_ptr<const OstraSettings> settings;  // taken from the start-up manager when not assigned
  std::filesystem::path assetsFolder;             // where the file is; "" the device's assets folder

  // TextTable
  std::optional<std::string> ValueOfKey(std::string_view key) const override;
  std::optional<std::string> ValueOfBase(std::string_view baseText) const override;
  std::string FontName() const override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool claimed_ = false;
  bool isReady_ = false;
  std::string loadedLanguage_;
  std::string baseLanguage_;
  std::vector<std::string> languages_;
  std::unordered_map<std::string, std::string> localizedText_;
  std::unordered_map<std::string, std::string> baseText_;  // key -> base value
  std::unordered_map<std::string, std::string> fromBase_;  // base value -> loaded value
};

}  // namespace solitaire
