/*
 * Turns a JSON translation file into lookup tables and serves them to the world's text nodes.
 * Parse checks the text and yields either a complete file or an error, ResolveLanguage maps a
 * configured name or locale to a language of that file, and LoadLocalizedText fills the maps that
 * ValueOfKey and ValueOfBase read. Awake claims the shared instance, Start finds the settings and
 * does the first load, and ChooseLanguage stores a new choice and loads again. Lookups answer only
 * while isReady_ is true, which a load clears at its start and sets again only on success.
 */
#include "services/LocalizationManager.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/json/JsonReader.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"
#include "platform/storage/FrameworkStore.h"
#include "platform/ui/Text.h"
#include "services/DevelopmentOnly.h"
#include "services/FrameworkPrefs.h"
#include "services/LogoSceneManager.h"

namespace solitaire {
namespace {

using Json = nlohmann::json;

int LineAt(std::string_view text, std::size_t byte) {
  byte = std::min(byte, text.size());
  return 1 + int(std::count(text.begin(), text.begin() + std::ptrdiff_t(byte), '\n'));
}

// The line of every object opened inside the root's arrays (the items), in order.
std::vector<int> ItemLines(std::string_view text) {
  std::vector<int> lines;
  // The stack of brackets still open. An item opens when exactly the root object and one array are
  // on it; the objects in "localized_values" open at depth four and are not counted.
  std::vector<char> open;
  platform::ForEachJsonBracket(text, [&](char c, int line) {
    if (c == '{' || c == '[') {
      if (c == '{' && open.size() == 2 && open[0] == '{' && open[1] == '[') lines.push_back(line);
      open.push_back(c);
    } else if (!open.empty()) {
      open.pop_back();
    }
    return true;
  });
  return lines;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast matters: std::tolower is undefined for a negative char, which UTF-8 bytes can be
  // where char is signed.
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  std::replace(out.begin(), out.end(), '_', '-');
  return out;
}

// Without a '-', find gives npos and the whole code comes back: "de-at" and "de" both give "de".
std::string Primary(std::string_view code) { return std::string(code.substr(0, code.find('-'))); }

}  // namespace

std::vector<std::string> LocalizationFile::Languages() const {
  // Seeding with the base language puts it first even if no item lists it. The search before each
  // push keeps the list free of duplicates.
  std::vector<std::string> out{baseLanguage};
  for (const Item& item : items)
    for (const auto& [language, value] : item.values)
      if (std::find(out.begin(), out.end(), language) == out.end()) out.push_back(language);
  return out;
}

// The file member is filled only on the last lines, so every early return hands back an empty
// optional with the error set. Callers test the optional, not the error text.
LocalizationParse LocalizationManager::Parse(std::string_view text) {
  LocalizationParse out;
  Json root;
  try {
    root = Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    // The library counts bytes from 1, so one is subtracted to get an offset; the test for 0 keeps
    // the unsigned value from wrapping. The library's message is cut to 160 characters.
    out.error = "line " + std::to_string(LineAt(text, e.byte > 0 ? e.byte - 1 : 0)) + ": not a UTF-8 JSON text (" +
                std::string(e.what()).substr(0, 160) + ")";
    return out;
  }
  if (!root.is_object()) {
    out.error = "line 1: the file is not a JSON object";
    return out;
  }
  const auto base = root.find("base_language");
  if (base == root.end() || !base->is_string()) {
    out.error = "line 1: \"base_language\" is missing or not a text";
    return out;
  }
  const auto items = root.find("items");
  if (items == root.end() || !items->is_array()) {
    out.error = "line 1: \"items\" is missing or not a list";
    return out;
  }
  // The parsed JSON values carry no positions, so the raw text is scanned separately and matched
  // to the items by index.
  const std::vector<int> lines = ItemLines(text);
  LocalizationFile file;
  file.baseLanguage = base->get<std::string>();
  std::unordered_map<std::string, int> seen;
  for (std::size_t i = 0; i < items->size(); ++i) {
    const Json& item = (*items)[i];
    const int line = i < lines.size() ? lines[i] : 1;
    // Returns nothing itself; the callers write "return fail(...), out", where the comma operator
    // records the error first and then returns the result, still without a file.
    const auto fail = [&](const std::string& what) {
      out.error = "line " + std::to_string(line) + ": item " + std::to_string(i + 1) + " " + what;
    };
    if (!item.is_object()) return fail("is not an object"), out;
    const auto key = item.find("key");
    const auto value = item.find("base_value");
    const auto values = item.find("localized_values");
    if (key == item.end() || !key->is_string()) return fail("has no \"key\" text"), out;
    if (value == item.end() || !value->is_string()) return fail("has no \"base_value\" text"), out;
    if (values == item.end() || !values->is_array()) return fail("has no \"localized_values\" list"), out;
    LocalizationFile::Item parsed{key->get<std::string>(), value->get<std::string>(), {}};
    for (const Json& entry : *values) {
      const auto language = entry.is_object() ? entry.find("language") : entry.end();
      const auto text2 = entry.is_object() ? entry.find("value") : entry.end();
      if (!entry.is_object() || language == entry.end() || !language->is_string() || text2 == entry.end() ||
          !text2->is_string())
        return fail("\"" + parsed.key + "\" has a localized value without a \"language\" and \"value\" text"), out;
      parsed.values.emplace(language->get<std::string>(), text2->get<std::string>());  // the first one counts
    }
    if (auto [it, fresh] = seen.emplace(parsed.key, line); !fresh) {
      out.warnings.push_back("line " + std::to_string(line) + ": the key \"" + parsed.key +
                             "\" is repeated (first on line " + std::to_string(it->second) + "); the first is kept");
      continue;
    }
    file.items.push_back(std::move(parsed));
  }
  out.file = std::move(file);
  return out;
}

std::string LocalizationManager::ResolveLanguage(std::string_view configured, const std::vector<std::string>& languages,
                                                 const std::string& baseLanguage, std::string (*env)(const char*)) {
  std::string wanted(configured);
  if (wanted == AUTO) {
    wanted.clear();
    // The first variable that is not empty wins. If all are empty, wanted stays empty and the base
    // language is used.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      wanted = env(name);
      if (!wanted.empty()) break;
    }
  }
  // "de_DE.UTF-8@euro" -> "de-de"
  wanted = Lower(wanted.substr(0, wanted.find_first_of(".@")));
  if (wanted.empty() || wanted == BASE || wanted == "c" || wanted == "posix") return "";
  // Only a bare code matches through the primary part here: with base "en-US", "en" is the base.
  // With base "en", "en-gb" goes on, so that a separate "en-GB" in the file can still be found.
  if (Lower(baseLanguage) == wanted || Primary(Lower(baseLanguage)) == wanted) return "";
  // The result keeps the file's own spelling, because LoadLocalizedText uses it as the key into
  // each item's values.
  for (const std::string& l : languages)
    if (Lower(l) == wanted) return l == baseLanguage ? "" : l;
  const std::string primary = Primary(wanted);
  // With no exact match the primary part decides, and the base is tried before the other
  // languages. With base "en" and a file offering "pt-BR", "pt_PT.UTF-8" becomes "pt-pt", then
  // "pt", and gives "pt-BR".
  if (Primary(Lower(baseLanguage)) == primary) return "";
  for (const std::string& l : languages)
    if (Primary(Lower(l)) == primary) return l;
  return "";
}

LocalizationManager* LocalizationManager::Instance() {
  platform::App* app = platform::App::Current();
  return app ? app->Instances().Find<LocalizationManager>() : nullptr;
}

void LocalizationManager::Awake() {
  if (!GetApp().Instances().Claim(this)) {
    GetNode().Destroy();  // a second manager removes its object
    return;
  }
  // Stays false on a duplicate, so its Start and OnDestroy do nothing and cannot remove the first
  // manager's table or claims.
  claimed_ = true;
  GetApp().Instances().ClaimAs<platform::LanguageChoice>(this);
}

void LocalizationManager::Start() {
  if (!claimed_) return;
  // Settings assigned beforehand win; next comes a logo manager among the parents, then the shared
  // one. That manager hands out a plain pointer, so the record is copied to give this component
  // its own.
  if (!settings) {
    auto* logo = GetNode().GetComponentInParent<LogoSceneManager>();
    if (!logo) logo = LogoSceneManager::Instance();
    if (logo && logo->settings()) settings = std::make_shared<OstraSettings>(*logo->settings());
  }
  if (!settings || !settings->LoadLocalizationManager) {
    GetNode().SetActive(false);
    return;
  }
  // Loaded as soon as the managers exist, so the first scene opens in the player's language.
  LoadLocalizedText(settings->localizationFile, ChosenLanguage());
}

void LocalizationManager::OnDestroy() {
  if (!claimed_) return;
  // The world was given a pointer to this object, so the table is taken out before the object
  // goes.
  platform::TextTable::Install(GetWorld(), nullptr);
  GetApp().Instances().ReleaseAs<platform::LanguageChoice>(this);
  GetApp().Instances().Release(this);
}

std::string LocalizationManager::ChosenLanguage() const {
  if (platform::FrameworkStore* store = FrameworkPrefs::Find(GetApp())) {
    // A stored "auto" is returned as it stands and resolved at each load, so it keeps following
    // the system locale.
    const std::string stored = store->GetString(STORED_LANGUAGE_KEY);
    if (!stored.empty()) return stored;
  }
  return settings ? settings->localizationLanguage : std::string(BASE);
}

void LocalizationManager::ChooseLanguage(const std::string& language) {
  // Stored before the load, so the choice is kept even if the load fails. Without settings the
  // file name is empty, and the load ends in its "Cannot find" error.
  FrameworkPrefs::Of(GetApp()).SetString(STORED_LANGUAGE_KEY, language);
  LoadLocalizedText(settings ? settings->localizationFile : std::string(), language);
}

void LocalizationManager::LoadLocalizedText(const std::string& fileName, const std::string& language) {
  isReady_ = false;
  localizedText_.clear();
  baseText_.clear();
  fromBase_.clear();
  // Installed before the file is checked. On failure the lookups return nullopt, and each exit
  // path relocalizes so that the texts no longer rest on the previous load.
  platform::TextTable::Install(GetWorld(), this);
  const std::filesystem::path folder = !assetsFolder.empty()  ? assetsFolder
                                       : GetApp().HasDevice() ? GetApp().GetDevice().StreamingAssetsFolder()
                                                              : std::filesystem::path();
  const std::filesystem::path path = folder / (fileName + ".json");
  // The error_code overload reports a file system failure as false instead of throwing.
  std::error_code ec;
  if (fileName.empty() || !std::filesystem::is_regular_file(path, ec)) {
    platform::Log::Error("Cannot find localization file " + fileName + ".json");
    platform::Text::RelocalizeAll(GetWorld());
    return;
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  // A file that cannot be opened gives an empty text, which Parse refuses like any other invalid
  // JSON.
  LocalizationParse parsed = Parse(buffer.str());
  if (!parsed.file) {
    platform::Log::Error("Localization file " + fileName + ".json refused, " + parsed.error);
    platform::Text::RelocalizeAll(GetWorld());
    return;
  }
  for (const std::string& w : parsed.warnings) platform::Log::Warning("Localization file " + fileName + ".json, " + w);
  baseLanguage_ = parsed.file->baseLanguage;
  languages_ = parsed.file->Languages();
  loadedLanguage_ = ResolveLanguage(language, languages_, baseLanguage_);
  for (const LocalizationFile::Item& item : parsed.file->items) {
    // An empty loadedLanguage_ means the base language here. For base value "Play" with only "de"
    // -> "Spielen", loading "de" stores "Spielen" and any other language stores "Play".
    auto it = loadedLanguage_.empty() ? item.values.end() : item.values.find(loadedLanguage_);
    const std::string& value = it != item.values.end() ? it->second : item.baseValue;
    localizedText_.emplace(item.key, value);
    baseText_.emplace(item.key, item.baseValue);
    // Where several keys share one base text, emplace keeps the first item's translation; a lookup
    // by key still tells them apart.
    fromBase_.emplace(item.baseValue, value);
  }
  // Must follow the loop, which reads the empty value as "use the base texts". From here on it
  // holds a real code, which FontName compares with baseLanguage_.
  if (loadedLanguage_.empty()) loadedLanguage_ = baseLanguage_;
  platform::Log::Info("Data loaded, dictionary contains: " + std::to_string(localizedText_.size()) + " entries");
  // Has to be set before the texts are refreshed, or their lookups would still get nullopt.
  isReady_ = true;
  platform::Text::RelocalizeAll(GetWorld());
}

std::optional<std::string> LocalizationManager::ValueOfKey(std::string_view key) const {
  if (!isReady_) return std::nullopt;
  auto it = localizedText_.find(std::string(key));
  if (it != localizedText_.end()) return it->second;
  // A key of the game that the file lacks: shown as such while developing, else the written text.
  if (DevelopmentOnly::IsDevelopmentBuild()) return std::string(NOT_FOUND) + " [" + std::string(key) + "]";
  return std::nullopt;
}

std::optional<std::string> LocalizationManager::ValueOfBase(std::string_view baseText) const {
  if (!isReady_) return std::nullopt;
  auto it = fromBase_.find(std::string(baseText));
  if (it == fromBase_.end()) return std::nullopt;
  return it->second;
}

std::string LocalizationManager::FontName() const {
  if (!isReady_ || !settings) return "";
  // The first matching entry in the record's order wins. An entry for "base" matches whenever the
  // base language is loaded, whatever its code.
  for (const LocalizedFont& f : settings->localizedFonts)
    if (f.language == loadedLanguage_ || (f.language == BASE && loadedLanguage_ == baseLanguage_)) return f.font;
  return "";
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key) {
  const LocalizationManager* manager = Instance();
  if (!manager || !manager->isReady_) return "";
  if (std::optional<std::string> value = manager->ValueOfKey(key)) return *value;
  return "";
}

std::string LocalizationManager::GetLocalizedFont() {
  const LocalizationManager* manager = Instance();
  return manager ? manager->FontName() : "";
}

}  // namespace solitaire
