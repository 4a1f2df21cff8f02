#include "game/StatsSettings.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/GameStore.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/json/JsonArrayWrapper.h"
#include "platform/storage/KeyValueStore.h"

namespace solitaire {
namespace {

constexpr const char* STAT_NAMES[STATS_TYPE_COUNT] = {
    "moves",           "topScore",     "gamesPlayed",          "gamesWon",
    "winRate",         "shortestTime", "currentWinningStreak", "currentLosingStreak",
    "maxWinningStreak"};

bool InRange(StatsType type, long long v) {
  return v >= 0 && v <= std::numeric_limits<int>::max() && (type != StatsType::winRate || v <= 100);
}

// Reads one wrapped array into `out`: the elements that are whole numbers in the statistic's range are
// taken, the others (and missing ones) keep their initial value. True when all six were sound.
bool ReadValues(const std::string& text, StatsType type, StatsSettings::Values& out) {
  out.fill(StatsSettings::InitialValue(type));
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object() || !j.contains("private_ad") || !j["private_ad"].is_array()) return false;
  const nlohmann::json& list = j["private_ad"];
  bool sound = list.size() == out.size();
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (i < list.size() && list[i].is_number_integer() && InRange(type, list[i].get<long long>())) {
      out[i] = static_cast<int>(list[i].get<long long>());
    } else {
      sound = false;
    }
  }
  return sound;
}

// The string member `name` of a record whose text does not parse as a whole: the text between its
// quotes, unescaped; none when it cannot be found.
std::optional<std::string> ScanMember(const std::string& text, const std::string& name) {
  const std::string opening = "\"" + name + "\":\"";
  std::size_t at = text.find(opening);
  if (at == std::string::npos) return std::nullopt;
  std::string value;
  for (std::size_t i = at + opening.size(); i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      value.push_back(text[++i]);
    } else if (text[i] == '"') {
      return value;
    } else {
      value.push_back(text[i]);
    }
  }
  return std::nullopt;
}
}  // namespace

StatsSettings& StatsSettings::Instance() {
  platform::App* app = platform::App::Current();
  if (!app) throw std::logic_error(NOT_IN_HIERARCHY);
  return Instance(*app);
}

StatsSettings& StatsSettings::Instance(platform::App& app) {
  if (StatsSettings* found = app.Instances().Find<StatsSettings>()) return *found;
  StatsSettings* inScene = app.GetWorld().FindComponent<StatsSettings>(/*includeInactive=*/true);
  if (!inScene) throw std::logic_error(NOT_IN_HIERARCHY);
  app.Instances().Claim(inScene);
  return *inScene;
}

void StatsSettings::Awake() {
  if (platform::App* app = GetWorld().GetApp(); app && !app->Instances().Claim(this)) {
    Destroy();
    return;
  }
  Load();
}

void StatsSettings::OnDestroy() {
  if (platform::App* app = GetWorld().GetApp()) app->Instances().Release(this);
}

platform::KeyValueStore& StatsSettings::Store() {
  if (!store) store = &GameStore::Of(GetApp());
  return *store;
}

std::array<StatsSettings::Values*, STATS_TYPE_COUNT> StatsSettings::Arrays() {
  return {&moves,           &topScore,     &gamesPlayed,          &gamesWon,
          &winRate,         &shortestTime, &currentWinningStreak, &currentLosingStreak,
          &maxWinningStreak};
}

std::array<const StatsSettings::Values*, STATS_TYPE_COUNT> StatsSettings::Arrays() const {
  return {&moves,           &topScore,     &gamesPlayed,          &gamesWon,
          &winRate,         &shortestTime, &currentWinningStreak, &currentLosingStreak,
          &maxWinningStreak};
}

void StatsSettings::ResetInMemory() {
  for (int t = 0; t < STATS_TYPE_COUNT; ++t) Arrays()[t]->fill(InitialValue(static_cast<StatsType>(t)));
}

void StatsSettings::Load() {
  platform::KeyValueStore& kv = Store();
  if (!kv.HasKey(STORE_KEY)) {
    ResetAllStats();
    return;
  }
  // A value of another kind than text reads as either fallback.
  const bool isText = kv.GetString(STORE_KEY, "a") != "a" || kv.GetString(STORE_KEY, "b") != "b";
  const std::string text = isText ? kv.GetString(STORE_KEY) : std::string();
  if (isText && text.empty()) {
    ResetAllStats();
    return;
  }
  nlohmann::json record = isText ? nlohmann::json::parse(text, nullptr, false) : nlohmann::json();
  const bool whole = record.is_object();
  std::string damaged, kept;
  for (int t = 0; t < STATS_TYPE_COUNT; ++t) {
    const auto type = static_cast<StatsType>(t);
    const std::string member = std::string(STAT_NAMES[t]) + "Data";
    std::optional<std::string> inner;
    if (whole) {
      if (record.contains(member) && record[member].is_string()) inner = record[member].get<std::string>();
    } else if (isText) {
      inner = ScanMember(text, member);
    }
    Values& values = *Arrays()[t];
    bool sound = inner && ReadValues(*inner, type, values);
    if (!inner) values.fill(InitialValue(type));
    if (!sound) damaged += damaged.empty() ? STAT_NAMES[t] : std::string(", ") + STAT_NAMES[t];
    if (sound) kept += kept.empty() ? STAT_NAMES[t] : std::string(", ") + STAT_NAMES[t];
  }
  // A record that does not parse as a whole is damaged even when every member could be read from it.
  if (whole && damaged.empty()) return;
  // The record as found is kept aside under a key of its own; what still reads is taken over and
  // the record is written again, whole.
  std::string aside;
  for (int n = 1; n < 1000; ++n) {
    aside = std::string(DAMAGED_KEY) + std::to_string(n);
    if (!kv.HasKey(aside)) break;
  }
  kv.SetString(aside, isText ? text : std::to_string(kv.GetInt(STORE_KEY, 0)));
  platform::Log::Warning("StatsGame: the stored record is damaged; kept it as \"" + aside + "\", reset " +
                         (damaged.empty() ? std::string("nothing") : damaged) +
                         (kept.empty() ? std::string() : " and kept " + kept));
  Save();
}

bool StatsSettings::IsGameType(int position) {
  if (position >= 0 && position < COUNT_GAME_TYPE) return true;
  platform::Log::Error("StatsSettings: game type " + std::to_string(position) + " is not 0-5");
  return false;
}

void StatsSettings::SetInMemory(int position, StatsType statsType, int value) {
  if (!IsGameType(position)) return;
  (*Arrays()[static_cast<int>(statsType)])[static_cast<std::size_t>(position)] = value;
}

void StatsSettings::UpdateStats(int position, StatsType statsType, int value) {
  if (!IsGameType(position)) return;
  int& slot = (*Arrays()[static_cast<int>(statsType)])[static_cast<std::size_t>(position)];
  if (IsAddedStat(statsType)) {
    const long long sum = static_cast<long long>(slot) + value;
    slot =
        static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  } else {
    slot = value;
  }
  Save();
}

void StatsSettings::ResetAllStats() {
  ResetInMemory();
  Save();
}

void StatsSettings::Save() {
  for (int t = 0; t < STATS_TYPE_COUNT; ++t) {
    const Values& values = *Arrays()[t];
    statsData.Member(t) = platform::ToJsonArray(std::vector<int>(values.begin(), values.end()));
  }
  // Written through at once (it survives a crash); the next flush of the store, which every settings
  // or saved-game write asks for, takes it to the disk too.
  Store().SetString(STORE_KEY, platform::ToJson(statsData));
}

}  // namespace solitaire
