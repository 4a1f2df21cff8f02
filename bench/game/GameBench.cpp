// Costs of the game's storage on the machine's real disk (the temporary folder; set TMPDIR to measure
// another disk).
//   ...InFrame       the call as the game makes it, during a frame of the app: serialise and store the
//                    whole record (write-through, survives a crash); its flush waits for the end of the
//                    frame. Timed: the call alone.
//   FrameWith...     a whole frame of an empty scene in which the call is made: the call plus the one
//                    flush that every write of a frame shares (the disk's sync dominates).
//   no suffix        the call outside a frame, flushed at once.
//   ...InMemory      the store in memory: the serialising alone.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "game/GameStore.h"
#include "game/PlayerPrefAPI.h"
#include "game/SavedGameReader.h"
#include "game/StatsSettings.h"
#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/storage/KeyValueStore.h"
#include "settings/GameSettings.h"

namespace {

using namespace solitaire;

std::filesystem::path BenchFolder(const char* name) {
  auto folder =
      std::filesystem::temp_directory_path() / ("solitaire-game-bench-" + std::to_string(getpid()) + "-" + name);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// A settings record as a player has it: a deal in the record (its two texts are most of the bytes).
GameSettings PlayedSettings() {
  GameSettings settings = GameSettings::Authored();
  std::string deck, solution;
  for (int i = 1; i <= 52; ++i)
    deck += (i > 1 ? "*" : "") + std::to_string(i) + ":" + std::to_string(1 + i % 13) + ":" + std::to_string(i % 4) +
            ":" + (i % 7 == 0 ? "1" : "0");
  for (int i = 0; i < 140; ++i)
    solution +=
        (i ? "*" : "") + std::to_string(1 + i % 6) + ":" + std::to_string(i % 52 + 1) + ":-10" + std::to_string(i % 10);
  settings.calendarData = {deck, solution};
  return settings;
}

void SetLoop(benchmark::State& state, platform::KeyValueStore& store) {
  GameSettings settings = PlayedSettings();
  PlayerPrefAPI prefs(store, settings);
  int i = 0;
  for (auto _ : state) {
    settings.scoreComulativeVegasOne = i++;  // each write stores a changed record
    prefs.Set();
  }
}

void BM_PlayerPrefSet(benchmark::State& state) {
  auto folder = BenchFolder("set");
  {
    platform::KeyValueStore store(folder / "prefs.db");
    SetLoop(state, store);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PlayerPrefSet)->Unit(benchmark::kMicrosecond);

void BM_PlayerPrefSetInMemory(benchmark::State& state) {
  platform::KeyValueStore store;
  SetLoop(state, store);
}
BENCHMARK(BM_PlayerPrefSetInMemory)->Unit(benchmark::kMicrosecond);

void BM_PlayerPrefGet(benchmark::State& state) {
  platform::KeyValueStore store;
  GameSettings written = PlayedSettings();
  PlayerPrefAPI(store, written).Set();
  GameSettings settings = GameSettings::Authored();
  PlayerPrefAPI prefs(store, settings);
  for (auto _ : state) {
    prefs.Get();
    benchmark::DoNotOptimize(settings.calendarData);
  }
}
BENCHMARK(BM_PlayerPrefGet)->Unit(benchmark::kMicrosecond);

void UpdateLoop(benchmark::State& state, platform::KeyValueStore& store) {
  platform::App app;
  auto* stats = app.GetWorld().CreateNode("Stats")->AddComponent<StatsSettings>(store);
  int i = 0;
  for (auto _ : state) {
    stats->UpdateStats(i % StatsSettings::COUNT_GAME_TYPE, StatsType::gamesPlayed, 1);
    ++i;
  }
}

void BM_UpdateStats(benchmark::State& state) {
  auto folder = BenchFolder("stats");
  {
    platform::KeyValueStore store(folder / "prefs.db");
    UpdateLoop(state, store);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_UpdateStats)->Unit(benchmark::kMicrosecond);

void BM_UpdateStatsInMemory(benchmark::State& state) {
  platform::KeyValueStore store;
  UpdateLoop(state, store);
}
BENCHMARK(BM_UpdateStatsInMemory)->Unit(benchmark::kMicrosecond);

// A full table layout (13 piles, 52 cards) written and flushed, as after every committed placement.
void BM_SaveDataInMatch(benchmark::State& state) {
  auto folder = BenchFolder("layout");
  {
    platform::KeyValueStore store(folder / "prefs.db");
    GameSettings settings = GameSettings::Authored();
    PlayerPrefAPI prefs(store, settings);
    std::vector<DataCardResumeGroup> layout;
    int card = 1;
    for (int pile = -105; pile >= -111; --pile) {
      DataCardResumeGroup group{pile, {}};
      for (int n = 0; n <= -105 - pile; ++n) group.dataCardResumes.push_back({card++, 0, 0, n == -105 - pile});
      layout.push_back(group);
    }
    DataCardResumeGroup stock{-100, {}};
    while (card <= 52) stock.dataCardResumes.push_back({card++, 0, 0, false});
    layout.push_back(stock);
    int i = 0;
    for (auto _ : state) {
      layout[0].dataCardResumes[0].isOpen = (i++ % 2) == 0;
      prefs.SaveDataInMatch(SavedGameReader::LayoutJson(layout));
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveDataInMatch)->Unit(benchmark::kMicrosecond);

// Runs `call` once in the Update of each frame and keeps how long it took.
class Caller : public platform::Component {
 public:
  std::function<void()> call;
  double seconds = 0;

 protected:
  void Update() override {
    const auto start = std::chrono::steady_clock::now();
    call();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
};

// An app with its game store on disk and a component that makes the call every frame.
struct FrameBench {
  std::filesystem::path folder;
  platform::Device device;
  platform::App app{&device};
  GameSettings settings = PlayedSettings();
  Caller* caller = app.GetWorld().CreateNode("Caller")->AddComponent<Caller>();
  StatsSettings* stats = app.GetWorld().CreateNode("Stats")->AddComponent<StatsSettings>();
  int i = 0;

  explicit FrameBench(const char* name)
      : folder(BenchFolder(name)), device([this] {
          platform::DeviceOptions options;
          options.dataFolder = folder;
          options.seed = 1;
          return options;
        }()) {}
  ~FrameBench() { std::filesystem::remove_all(folder); }

  void CallSet() {
    caller->call = [this] {
      settings.scoreComulativeVegasOne = i++;
      PlayerPrefAPI(GameStore::Of(app), settings).Set();
    };
  }
  void CallUpdateStats() {
    caller->call = [this] { stats->UpdateStats(i++ % StatsSettings::COUNT_GAME_TYPE, StatsType::gamesPlayed, 1); };
  }
};

void BM_PlayerPrefSetInFrame(benchmark::State& state) {
  FrameBench bench("set-frame");
  bench.CallSet();
  for (auto _ : state) {
    bench.app.RunFrame(16'667);
    state.SetIterationTime(bench.caller->seconds);
  }
}
BENCHMARK(BM_PlayerPrefSetInFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_UpdateStatsInFrame(benchmark::State& state) {
  FrameBench bench("stats-frame");
  bench.CallUpdateStats();
  for (auto _ : state) {
    bench.app.RunFrame(16'667);
    state.SetIterationTime(bench.caller->seconds);
  }
}
BENCHMARK(BM_UpdateStatsInFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_FrameWithPlayerPrefSet(benchmark::State& state) {
  FrameBench bench("set-whole-frame");
  bench.CallSet();
  for (auto _ : state) bench.app.RunFrame(16'667);
}
BENCHMARK(BM_FrameWithPlayerPrefSet)->Unit(benchmark::kMicrosecond);

}  // namespace
