#include "app/PageBackEnd.h"

#include <emscripten.h>

#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>
#include <sstream>
#include <string>

#include "app/DriverExtensions.h"
#include "app/Scenes.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/device/DataFolders.h"
#include "platform/device/Device.h"
#include "platform/headless/Driver.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/sdl/WindowBackEnd.h"
#include "services/StartOptions.h"

namespace solitaire {
namespace {

// Everything the page's run keeps. On the heap: the browser calls the frame function long after
// RunInPage has handed control back to it, so nothing may live on RunInPage's stack.
struct PageRun {
  std::unique_ptr<platform::Device> device;
  std::unique_ptr<platform::App> app;
  std::unique_ptr<platform::WindowBackEnd> window;
  // The driver answers the page's state queries; its fixed-step loop is never run by the page.
  std::unique_ptr<platform::HeadlessLoop> loop;
  std::ostringstream out, err;
  std::unique_ptr<platform::Driver> driver;
  std::string reply;  // the last answer handed to the page (valid until the next call)
  bool audioOpen = false;
  float insets[4]{};  // safe-area insets in CSS pixels: left, top, right, bottom
  int screenListener = 0;
};

PageRun* run = nullptr;

// The screen's safe area from the page's insets, in screen pixels at the canvas's density.
void ApplySafeArea() {
  platform::Screen& screen = run->app->GetScreen();
  const float k = screen.Dpi() / 160.0f;
  const float left = std::round(run->insets[0] * k), top = std::round(run->insets[1] * k),
              right = std::round(run->insets[2] * k), bottom = std::round(run->insets[3] * k);
  const platform::Rect area{left, bottom, float(screen.Width()) - left - right, float(screen.Height()) - top - bottom};
  const platform::Rect now = screen.SafeArea();
  if (now.x != area.x || now.y != area.y || now.width != area.width || now.height != area.height)
    screen.SetSafeArea(area);
}

// One browser frame: the window loop's step without waiting (input, then the frame when due), then
// the page's after-frame work (writing changed files to persistent storage).
// A frame that ran reports its cost in milliseconds to the page (the browser test's figures).
void Frame() {
  const std::int64_t framesBefore = run->window->FramesRun();
  const double start = emscripten_get_now();
  if (!run->window->Step(0)) {
    emscripten_cancel_main_loop();
    EM_ASM({
      if (Module.onGameQuit) Module.onGameQuit();
    });
    return;
  }
  const double cost = run->window->FramesRun() != framesBefore ? emscripten_get_now() - start : -1;
  // The audio output is opened by the start-up's preparation, in the logo's idle second: the page's
  // audio is held until the player's first touch anyway, so the logo's sound is never heard here,
  // and opening it costs a tenth of a second on the way to the consent step. A start without that
  // preparation opens it after its first second.
  if (!run->audioOpen && run->window->FramesRun() > 60) {
    run->audioOpen = true;
    OpenAudio(*run->app);
  }
  EM_ASM(
      {
        if (Module.afterFrame) Module.afterFrame($0);
      },
      cost);
}

}  // namespace

int RunInPage(const PageOptions& options) {
  run = new PageRun();
  platform::DeviceOptions deviceOptions;
  deviceOptions.dataFolder =
      options.dataDir.empty() ? platform::DataFolders::DefaultDataFolder(deviceOptions.appName) : options.dataDir;
  deviceOptions.seed = options.seed;
  deviceOptions.assetsFolder = FindAppDataFolder();
  if (platform::DataFolders::Ensure(deviceOptions.dataFolder))
    platform::Log::SetFile(deviceOptions.dataFolder / "log.txt");
  run->device = std::make_unique<platform::Device>(deviceOptions);
  run->app = std::make_unique<platform::App>(run->device.get());
  platform::SetConsentRegionOverride(options.consentRegion);
  run->app->Instances().Adopt(std::make_shared<StartOptions>(StartOptions{options.noLogo}), /*keepAcrossScenes=*/true);
  // The canvas's size in CSS pixels: the window is made at it and follows the page from then on.
  platform::WindowOptions windowOptions;
  windowOptions.width = EM_ASM_INT({ return Math.max(1, Math.round(window.innerWidth)); });
  windowOptions.height = EM_ASM_INT({ return Math.max(1, Math.round(window.innerHeight)); });
  run->window = std::make_unique<platform::WindowBackEnd>(*run->app, windowOptions);
  if (!run->window->Open()) {
    platform::Log::Error("the page cannot show the game: " + run->window->Error());
    return 1;
  }
  run->screenListener = run->app->GetScreen().AddChangeListener([] {
    // A resize of the canvas: the insets keep their CSS size at the new density.
    if (run && run->app) ApplySafeArea();
  });
  KeepArtAtScreenSize(*run->app);
  RegisterScenes(*run->app);
  run->app->Scenes().LoadNow(FirstScene());
  run->loop = std::make_unique<platform::HeadlessLoop>(*run->app);
  run->driver = std::make_unique<platform::Driver>(*run->app, *run->loop, run->out, run->err);
  RegisterDriverExtensions(*run->driver);
  // One call a browser frame (requestAnimationFrame); control goes back to the browser here.
  emscripten_set_main_loop(Frame, 0, 1);
  return 0;
}

}  // namespace solitaire

extern "C" {

// The game's state as one line of JSON (the headless driver's dump), or "null" before the game runs.
EMSCRIPTEN_KEEPALIVE const char* solitaire_dump() {
  if (!solitaire::run || !solitaire::run->driver) return "null";
  try {
    solitaire::run->reply = solitaire::run->driver->DumpLine();
  } catch (const std::exception& error) {
    // No exception may cross into the page's script: the page gets what went wrong instead.
    solitaire::run->reply = "{\"error\":\"the dump failed\"}";
    platform::Log::Error(std::string("solitaire_dump: ") + error.what());
  }
  return solitaire::run->reply.c_str();
}

// The page's safe-area insets (CSS pixels: env(safe-area-inset-*)).
EMSCRIPTEN_KEEPALIVE void solitaire_set_safe_area(float left, float top, float right, float bottom) {
  if (!solitaire::run || !solitaire::run->app) return;
  solitaire::run->insets[0] = left;
  solitaire::run->insets[1] = top;
  solitaire::run->insets[2] = right;
  solitaire::run->insets[3] = bottom;
  solitaire::ApplySafeArea();
}

}  // extern "C"
