// What one second of the clock costs on a table at rest: the frame the window loop runs when it
// wakes for the clock's next second (event pump, the scene's updates and fixed steps for the second
// slept, layout, listing the scene, drawing the changed region and handing it to the window), on
// the real table scene in a window of SDL's dummy video driver (the software renderer, no display
// server: the cost of sending the region to a real screen is not in it).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/HeadlessSession.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/headless/Driver.h"
#include "platform/sdl/WindowBackEnd.h"

namespace {

namespace fs = std::filesystem;

// Counters: frames drawn per second of the clock (1: its own), pixels drawn per such frame, and the
// window's size in pixels.
void BM_ClockSecondFrame(benchmark::State& state) {
  platform::LogCapture quiet;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const int width = int(state.range(0)), height = int(state.range(1));
  const fs::path folder = fs::temp_directory_path() / "solitaire-bench-clock";
  fs::remove_all(folder);
  solitaire::SessionOptions options;
  options.width = width;
  options.height = height;
  options.dataDir = folder;
  options.seed = 7;
  options.firstScene = "Stage";
  options.noLogo = true;
  options.consentRegion = platform::ConsentRegionOverride::Outside;
  options.writeLogFile = false;
  std::ostringstream out, err;
  solitaire::HeadlessSession session(options, out, err);
  platform::App& app = session.GetApp();
  platform::WindowOptions window;
  window.width = width;
  window.height = height;
  window.allowDummyDriver = true;
  platform::WindowBackEnd back(app, window);
  if (!back.Open()) {
    state.SkipWithError("no window");
    return;
  }
  // The first move starts the clock; the winnability judge's search (its own thread) is given
  // time to answer, so the frames measured are a table at rest.
  for (const char* line : {"wait 2.5", "tap-card -100", "settle", "wait 3", "settle"})
    if (session.GetDriver().Execute(line) == platform::Driver::Outcome::Failed) {
      state.SkipWithError(line);
      return;
    }
  const std::int64_t pixels = back.Stats().pixelsDrawn, drawn = back.Stats().framesDrawn;
  for (auto _ : state) {
    back.PumpEvents();
    app.RunFrame(1'000'000);
  }
  const double frames = double(back.Stats().framesDrawn - drawn);
  state.counters["drawn"] = frames / double(state.iterations());
  state.counters["pixels"] = frames > 0 ? double(back.Stats().pixelsDrawn - pixels) / frames : 0;
  state.counters["width"] = app.GetScreen().Width();
  state.counters["height"] = app.GetScreen().Height();
}
// Asked at the size the idle figures are measured at; the dummy driver's desktop may shrink it evenly
// (the counters give the size drawn).
BENCHMARK(BM_ClockSecondFrame)->Args({535, 952})->Unit(benchmark::kMicrosecond);

}  // namespace
