#include "platform/sdl/WindowBackEnd.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/sdl/EventTranslator.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WindowRenderer.h"

namespace platform {
namespace {

std::int64_t NowUs() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

bool Disagrees(const Screen& s) {
  return (s.Locked() == Screen::Orientation::Portrait && !s.IsPortrait()) ||
         (s.Locked() == Screen::Orientation::Landscape && s.IsPortrait());
}

}  // namespace

struct WindowBackEnd::State {
  App& app;
  WindowOptions options;
  SdlWindow window;
  WindowRenderer* renderer = nullptr;  // owned by the app while the window is open
  EventTranslator translator;
  FramePacer pacer{0};
  int screenListener = 0;
  bool syncing = false;  // the screen is being set from the window: no resize back
  std::int64_t frames = 0;
  std::uint64_t shownVersion = 0;  // the world's visible-change count after the last frame

  State(App& a, WindowOptions o) : app(a), options(std::move(o)), translator(a.GetInput()) {}

  void UpdateGeometry() {
    int ww = 1, wh = 1;
    window.PointSize(ww, wh);
    translator.SetGeometry(ww, wh, app.GetScreen().Width(), app.GetScreen().Height());
  }

  // The screen takes the window's size in pixels and its density.
  void SyncScreen() {
    int pw = 1, ph = 1;
    window.PixelSize(pw, ph);
    Screen& screen = app.GetScreen();
    syncing = true;
    screen.SetSize(pw, ph);
    screen.SetDpi(160.0f * window.PixelRatio());
    syncing = false;
    UpdateGeometry();
    // A window resized against the orientation lock is turned back (through ScreenChanged).
    if (Disagrees(screen)) screen.LockOrientation(screen.Locked());
  }

  // Something changed the screen (an orientation lock, a resize asked for in code): the window follows.
  void ScreenChanged() {
    if (syncing) return;
    UpdateGeometry();
    int pw = 1, ph = 1;
    window.PixelSize(pw, ph);
    const Screen& screen = app.GetScreen();
    if (screen.Width() != pw || screen.Height() != ph) window.ResizeTo(screen.Width(), screen.Height());
    if (renderer) renderer->ForceRedraw();
  }

  void Screenshot() {
    namespace fs = std::filesystem;
    fs::path folder = (app.HasDevice() ? app.GetDevice().DataFolder() : fs::current_path()) / "screenshots";
    const Clock::DateTime t = Clock::Fields(Clock::SystemNow());
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "screenshot-%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    fs::path file = folder / (std::string(stamp) + ".png");
    for (int n = 2; fs::exists(file); ++n) file = folder / (std::string(stamp) + "-" + std::to_string(n) + ".png");
    if (renderer && renderer->Screenshot(app.GetWorld(), file)) Log::Info("Screenshot written to " + file.string());
  }

  void Apply(const EventTranslator::Outcome& out) {
    // The app's pause signal follows the window's focus; a closed window quits (raising Quit).
    if (out.focus != 0) app.SetPaused(out.focus < 0);
    if (out.quit) app.Quit(0);
    if (out.texturesLost && renderer) renderer->TexturesLost();
    if (out.resized) SyncScreen();
    if (out.redraw && renderer) renderer->ForceRedraw();
    if (out.screenshot) Screenshot();
    if (app.HasDevice() && app.GetDevice().TakeBackgroundRequest()) window.Minimize();
  }

  void RunFrame(std::int64_t now) {
    const std::int64_t delta = pacer.BeginFrame(now, app.GetTime().EffectiveFrameRate());
    if (app.HasDevice()) app.GetDevice().GetClock().Advance(std::chrono::microseconds(delta));
    app.RunFrame(delta);
    ++frames;
    const std::uint64_t version = app.GetWorld().VisualVersion();
    // Only a frame drawn as it ended counts: a change made after its picture (a routine at the end of
    // the frame, a node destroyed) is not on screen yet.
    const bool textsOnly = renderer && &app.GetRenderer() == renderer && renderer->DrawnVersion() == version &&
                           renderer->TextsOnlyChanged();
    pacer.EndFrame(version != shownVersion, app.NextChangeUs(), textsOnly);
    shownVersion = version;
  }
};

WindowBackEnd::WindowBackEnd(App& app, WindowOptions options)
    : state_(std::make_unique<State>(app, std::move(options))) {}

WindowBackEnd::~WindowBackEnd() {
  State& s = *state_;
  if (s.screenListener) s.app.GetScreen().RemoveChangeListener(s.screenListener);
  // The renderer's textures belong to the window's renderer: they go first.
  if (s.renderer && &s.app.GetRenderer() == s.renderer) s.app.SetRenderer(nullptr);
  s.renderer = nullptr;
}

bool WindowBackEnd::Open() {
  State& s = *state_;
  if (s.window.IsOpen()) return true;
  if (!s.window.Open(s.options)) return false;
  auto renderer = std::make_unique<WindowRenderer>(s.window);
  s.renderer = renderer.get();
  s.app.SetRenderer(std::move(renderer));
  s.SyncScreen();
  s.screenListener = s.app.GetScreen().AddChangeListener([&s] { s.ScreenChanged(); });
  s.pacer = FramePacer(NowUs());
  return true;
}

const std::string& WindowBackEnd::Error() const { return state_->window.Error(); }

std::string WindowBackEnd::RendererName() const { return state_->window.RendererName(); }

void WindowBackEnd::PumpEvents() {
  State& s = *state_;
  if (!s.window.IsOpen()) return;
  EventTranslator::Outcome out;
  SDL_Event e;
  while (SDL_PollEvent(&e)) s.translator.Handle(e, out);
  s.Apply(out);
}

bool WindowBackEnd::Step(std::int64_t maxWaitUs) {
  State& s = *state_;
  if (!s.window.IsOpen() || s.app.QuitRequested()) return false;
  // Sleep until the frame is due or input arrives, whichever is first (the event stays queued for
  // the pass). An idle app's frame is due at its next scheduled change, so this is where it sleeps.
  const std::int64_t wait = std::min(s.pacer.WaitUs(NowUs()), maxWaitUs);
  if (wait > 0) SDL_WaitEventTimeout(nullptr, int(std::min<std::int64_t>((wait + 999) / 1000, INT32_MAX)));
  return Pass();
}

bool WindowBackEnd::Pass() {
  State& s = *state_;
  if (!s.window.IsOpen() || s.app.QuitRequested()) return false;
  EventTranslator::Outcome out;
  SDL_Event e;
  // The system's text entry is on exactly while a text field has the focus.
  s.translator.SyncTextInput();
  // The window system's events are read once, then the queue is emptied without asking it again.
  // Input brings an idle app's next frame forward.
  SDL_PumpEvents();
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) s.translator.Handle(e, out);
  s.Apply(out);
  if (s.app.QuitRequested()) return false;
  const std::int64_t now = NowUs();
  if (out.events > 0) s.pacer.Activity(now);
  if (now >= s.pacer.DueUs()) s.RunFrame(now);
  return !s.app.QuitRequested();
}

int WindowBackEnd::Run() {
  while (Step()) {
  }
  return state_->app.ExitCode();
}

std::int64_t WindowBackEnd::WaitUs() const { return state_->pacer.WaitUs(NowUs()); }

std::int64_t WindowBackEnd::FramesRun() const { return state_->frames; }

DrawStats WindowBackEnd::Stats() const { return state_->renderer ? state_->renderer->Stats() : DrawStats{}; }

}  // namespace platform
