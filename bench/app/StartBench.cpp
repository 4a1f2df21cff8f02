// The start-up's own cost, in-process: from nothing to the logo drawn (device, app, scenes, the
// logo scene with its pictures, the first frame, one software-rendered picture), the logo
// pictures alone, and the whole start with its authored waits in game time up to a playable table
// (what that costs the processor; the waits themselves are game time, not measured here).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Scenes.h"
#include "game/ContinueModeGame.h"
#include "platform/app/App.h"
#include "platform/consent/ConsentRegion.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/render/SoftwareRenderer.h"
#include "services/LogoArt.h"

namespace {

namespace fs = std::filesystem;

fs::path FreshFolder(int run) {
  fs::path dir = fs::temp_directory_path() / ("solitaire-bench-start-" + std::to_string(run));
  fs::remove_all(dir);
  return dir;
}

struct StartedApp {
  explicit StartedApp(const fs::path& folder) : device(Options(folder)), app(&device) {
    device.GetScreen().SetSize(1080, 1920);
    app.SetRenderer(std::make_unique<platform::SoftwareRenderer>());
    solitaire::RegisterScenes(app);
    app.Scenes().LoadNow(solitaire::FirstScene());
  }
  static platform::DeviceOptions Options(const fs::path& folder) {
    platform::DeviceOptions options;
    options.dataFolder = folder;
    options.seed = 1;
    options.assetsFolder = solitaire::FindAppDataFolder();
    return options;
  }
  platform::Device device;
  platform::App app;
};

// Process-like start to the first picture of the logo, on a fresh data folder each time (the
// framework store and its key are made, as on a first start).
void BM_FreshStartToLogoDrawn(benchmark::State& state) {
  platform::LogCapture quiet;
  platform::SetConsentRegionOverride(platform::ConsentRegionOverride::Outside);
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::path folder = FreshFolder(run++);
    state.ResumeTiming();
    {
      StartedApp started(folder);
      platform::HeadlessLoop loop(started.app);
      loop.StepFrame();
      auto& renderer = static_cast<platform::SoftwareRenderer&>(started.app.GetRenderer());
      benchmark::DoNotOptimize(renderer.Capture(started.app.GetWorld()));
    }
    state.PauseTiming();
    fs::remove_all(folder);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FreshStartToLogoDrawn)->Unit(benchmark::kMillisecond);

void BM_LogoPictures(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(solitaire::LogoArt::Background(1080, 1920));
    benchmark::DoNotOptimize(solitaire::LogoArt::Logo(648));
  }
}
BENCHMARK(BM_LogoPictures)->Unit(benchmark::kMillisecond);

// The whole start in game time (logo 1.5 s, consent outside its region, 1 s, splash 0.1 s, the deal
// and the readiness wait) until the table is playable; reports the game time it took.
void BM_FreshStartToPlayableTable(benchmark::State& state) {
  platform::LogCapture quiet;
  platform::SetConsentRegionOverride(platform::ConsentRegionOverride::Outside);
  int run = 1000;
  double gameSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::path folder = FreshFolder(run++);
    state.ResumeTiming();
    {
      StartedApp started(folder);
      platform::HeadlessLoop loop(started.app);
      for (int frame = 0; frame < 60 * 20; ++frame) {
        loop.StepFrame();
        auto* continueMode = started.app.Instances().Find<solitaire::ContinueModeGame>();
        if (continueMode && continueMode->LoadSuccess()) break;
      }
      gameSeconds = started.app.GetTime().TimeSeconds();
    }
    state.PauseTiming();
    fs::remove_all(folder);
    state.ResumeTiming();
  }
  state.counters["gameSeconds"] = gameSeconds;
}
BENCHMARK(BM_FreshStartToPlayableTable)->Unit(benchmark::kMillisecond);

}  // namespace
