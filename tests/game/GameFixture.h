#pragma once
// Shared pieces of the game tests: a recording counter display, an app with an in-memory game store
// and a statistics record in its scene, and the scoring modes.

#include <memory>
#include <string>
#include <vector>

#include "game/GameStore.h"
#include "game/ManagerLogic.h"
#include "game/StatsSettings.h"
#include "hud/ICounterDisplay.h"
#include "platform/app/App.h"
#include "platform/storage/KeyValueStore.h"
#include "settings/GameSettings.h"

namespace solitaire::test {

// What the HUD was last told.
struct RecordingDisplay : ICounterDisplay {
  int score = -12345, time = -12345, move = -12345;
  int scoreUpdates = 0;
  void SetScore(int value) override {
    score = value;
    ++scoreUpdates;
  }
  void SetTime(int value) override { time = value; }
  void SetMove(int value) override { move = value; }
};

enum class Mode { Standard, Vegas, Cumulative };

inline const char* ModeName(Mode mode) {
  switch (mode) {
    case Mode::Standard: return "standard";
    case Mode::Vegas: return "Vegas";
    case Mode::Cumulative: return "Vegas cumulative";
  }
  return "?";
}

inline void SetMode(GameSettings& settings, Mode mode, bool oneCard) {
  settings.isStandardSet = mode == Mode::Standard;
  settings.isVegasSet = mode == Mode::Vegas;
  settings.isCumulativeVegasSet = mode == Mode::Cumulative;
  settings.isOneCardSet = oneCard;
}

// An app whose game store lives in memory, a statistics record in its scene and a ManagerLogic.
struct GameFixture {
  platform::App app;
  platform::KeyValueStore& store = GameStore::Of(app);
  GameSettings settings = GameSettings::Authored();
  StatsSettings* stats = app.GetWorld().CreateNode("Stats")->AddComponent<StatsSettings>();
  RecordingDisplay display;
  ManagerLogic logic{settings, *stats};

  GameFixture() { logic.SetDisplay(&display); }

  // The statistics as read back from the store, as at the next start (what memory held is dropped).
  StatsSettings& Reloaded() {
    for (StatsType type : AllStats()) stats->SetInMemory(0, type, -777);
    stats->Load();
    return *stats;
  }

  static std::vector<StatsType> AllStats() {
    std::vector<StatsType> all;
    for (int t = 0; t < STATS_TYPE_COUNT; ++t) all.push_back(static_cast<StatsType>(t));
    return all;
  }
};

// Microseconds of frame `i` (from 0) at `rate` frames a second, so that n frames add up to n / rate
// seconds, as the headless loop steps.
inline std::int64_t FrameUs(std::int64_t i, int rate) { return (i + 1) * 1'000'000 / rate - i * 1'000'000 / rate; }

}  // namespace solitaire::test
