#include "game/StatsSettings.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

#include "game/GameStore.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/json/JsonArrayWrapper.h"
#include "platform/storage/KeyValueStore.h"

namespace solitaire {
namespace {

constexpr const char* STAT_NAMES[STATS_TYPE_COUNT] = {"moves",        "topScore",
                                                      "gamesPlayed",  "gamesWon",
                                                      "winRate",      "shortestTime",
                                                      "currentWinningStreak", "currentLosingStreak",
                                                      "maxWinningStreak"};

// Reads one wrapped array; false when it is not six whole numbers in the statistic's range.
bool ReadValues(const std::string& text, StatsType type, StatsSettings::Values& out) {
  std::vector<int> list;
  if (!platform::FromJsonArray(text, list).Ok()) return false;
  if (list.size() != out.size()) return false;
  for (int v : list) {
    if (v < 0) return false;
    if (type == StatsType::winRate && v > 100) return false;
  }
  std::copy(list.begin(), list.end(), out.begin());
  return true;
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
  return {&moves,        &topScore,    &gamesPlayed, &gamesWon, &winRate, &shortestTime, &currentWinningStreak,
          &currentLosingStreak, &maxWinningStreak};
}

std::array<const StatsSettings::Values*, STATS_TYPE_COUNT> StatsSettings::Arrays() const {
  return {&moves,        &topScore,    &gamesPlayed, &gamesWon, &winRate, &shortestTime, &currentWinningStreak,
          &currentLosingStreak, &maxWinningStreak};
}

void StatsSettings::ResetInMemory() {
  for (int t = 0; t < STATS_TYPE_COUNT; ++t) Arrays()[t]->fill(InitialValue(static_cast<StatsType>(t)));
}

void StatsSettings::Load() {
  const std::string text = Store().GetString(STORE_KEY);
  if (text.empty()) {
    ResetAllStats();
    return;
  }
  StatsData data;
  platform::JsonReadResult result = platform::FromJson(text, data);
  if (!result.Ok()) {
    platform::Log::Warning("StatsGame: stored value is not a statistics record (" + result.error +
                           "); starting from reset statistics");
    ResetAllStats();
    return;
  }
  std::string damaged;
  for (int t = 0; t < STATS_TYPE_COUNT; ++t) {
    const auto type = static_cast<StatsType>(t);
    Values& values = *Arrays()[t];
    if (!ReadValues(data.Member(t), type, values)) {
      values.fill(InitialValue(type));
      damaged += damaged.empty() ? STAT_NAMES[t] : std::string(", ") + STAT_NAMES[t];
    }
  }
  statsData = data;
  if (!damaged.empty())
    platform::Log::Warning("StatsGame: damaged statistics reset to their initial values (" + damaged + ")");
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
    slot = static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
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
