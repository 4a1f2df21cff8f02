// Costs of the key-value stores on the machine's real disk (the temporary folder; set TMPDIR to measure
// another disk). Every Set is its own committed transaction, so "set" is the cost of a write that
// survives a kill of the process; "set + save" adds the sync that survives a power cut.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/storage/FrameworkStore.h"
#include "platform/storage/KeyValueStore.h"

namespace {

// Gives each benchmark an empty folder of its own: the process id keeps simultaneous runs apart
// and the name keeps the benchmarks of one run apart, so "set" in process 4242 gets
// solitaire-store-bench-4242-set. Clearing it first matters because process ids are reused, and a
// leftover database would be opened with its old keys. The caller deletes the folder.
std::filesystem::path BenchFolder(const char* name) {
  auto folder =
      std::filesystem::temp_directory_path() / ("solitaire-store-bench-" + std::to_string(getpid()) + "-" + name);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

void BM_SetThenSave(benchmark::State& state) {
  auto folder = BenchFolder("set-save");
  {
    // The inner scope destroys the store before remove_all deletes the folder that holds its file.
    platform::KeyValueStore store(folder / "prefs.db");
    int i = 0;
    for (auto _ : state) {
      // The counter makes every value differ from the one before, so each write carries a real
      // change.
      store.SetString("Setting", "{\"settings\":{\"isSoundSet\":true}} " + std::to_string(i++));
      benchmark::DoNotOptimize(store.Save());
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SetThenSave)->Unit(benchmark::kMicrosecond);

// Never calls Save, so the figure leaves out the sync that BM_SetThenSave includes.
void BM_Set(benchmark::State& state) {
  auto folder = BenchFolder("set");
  {
    platform::KeyValueStore store(folder / "prefs.db");
    int i = 0;
    for (auto _ : state) store.SetInt("StatusInMatch", i++);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Set)->Unit(benchmark::kMicrosecond);

void BM_Set2KBString(benchmark::State& state) {
  auto folder = BenchFolder("set-2k");
  {
    platform::KeyValueStore store(folder / "prefs.db");
    std::string value(2048, 'x');
    int i = 0;
    for (auto _ : state) {
      // Overwrites one byte in place, so the length stays 2048 and no new string is built here: i
      // = 2050 puts 'w' (2050 % 26 = 22) at position 2.
      value[std::size_t(i) % value.size()] = char('a' + i % 26);
      ++i;
      store.SetString("DataInMatch", value);
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Set2KBString)->Unit(benchmark::kMicrosecond);

void BM_Get(benchmark::State& state) {
  auto folder = BenchFolder("get");
  {
    platform::KeyValueStore store(folder / "prefs.db");
    // Fills the store before the loop, untimed, so the lookup has 200 other keys around it.
    for (int i = 0; i < 200; ++i) store.SetInt("key" + std::to_string(i), i);
    store.SetString("Setting", std::string(600, 's'));
    store.Save();
    for (auto _ : state) benchmark::DoNotOptimize(store.GetString("Setting"));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Get)->Unit(benchmark::kMicrosecond);

void BM_EncryptedSet(benchmark::State& state) {
  auto folder = BenchFolder("enc-set");
  {
    platform::FrameworkStore store(folder / "framework.db");
    // Must precede the writes for them to be encrypted; being outside the loop, its own cost is
    // not timed.
    store.SetEncryption(true, "bench key setting");
    int i = 0;
    for (auto _ : state) store.SetInt("OSTRA_levels", i++);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_EncryptedSet)->Unit(benchmark::kMicrosecond);

void BM_EncryptedGet(benchmark::State& state) {
  auto folder = BenchFolder("enc-get");
  {
    platform::FrameworkStore store(folder / "framework.db");
    store.SetEncryption(true, "bench key setting");
    // Written after encryption is switched on, so the timed reads fetch a value stored under the
    // same setting.
    store.SetString("Ostra.SingularUserId", std::string(40, 'u'));
    for (auto _ : state) benchmark::DoNotOptimize(store.GetString("Ostra.SingularUserId"));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_EncryptedGet)->Unit(benchmark::kMicrosecond);

}  // namespace
