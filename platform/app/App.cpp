/*
 * Drives one run of the app: it builds the subsystems around a shared clock, steps them in a fixed
 * order each frame and tears them down scene first. RunFrame makes this app the current one for
 * its duration and then puts the former one back, so several apps can take turns on a thread.
 * Scene switches wait until the frame is closed. Life signals go through Raise, which tolerates
 * listeners that throw or change the list.
 */
#include "platform/app/App.h"

#include <stdexcept>
#include <vector>

#include "platform/app/NullRenderer.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/ui/LayoutSystem.h"

namespace platform {
namespace {

// One slot per thread: an app made on another thread is not seen here.
thread_local App* current = nullptr;

}  // namespace

// Members are built in the order the class declares them, and that order matters: the routines
// take the clock, the world takes the routines and the input takes the world.
App::App(Device* device)
    : device_(device),
      ownScreen_(device ? nullptr : std::make_unique<Screen>()),
      screen_(device ? &device->GetScreen() : ownScreen_.get()),
      routines_(time_),
      world_(&routines_),
      input_(world_),
      scenes_(*this),
      renderer_(std::make_unique<NullRenderer>()) {
  world_.SetApp(this);
  screenListener_ = screen_->AddChangeListener([this] { ScreenChanged(); });
  // Called by hand once, so the world size and drag threshold are set before the first frame.
  ScreenChanged();
  previous_ = current;
  current = this;
}

App::~App() {
  screen_->RemoveChangeListener(screenListener_);
  App* saved = current;
  // Code run by the teardown may ask for Current(), and must find the app that is ending.
  current = this;
  // An app ending without Quit() (the script ran out, a test ends) still says so first.
  RaiseQuit();
  // The scene goes first, while routines, tweens and the registry it may touch still exist.
  world_.RemoveAll();
  instances_.Clear();
  tweens_.KillAll();
  routines_.StopEverything();
  // If another app was current it stays so; otherwise the one that was current before this app was
  // made returns.
  current = saved == this ? previous_ : saved;
}

App* App::Current() { return current; }

Device& App::GetDevice() const {
  if (!device_) throw std::logic_error("this app runs without a device");
  return *device_;
}

void App::SetRenderer(std::unique_ptr<Renderer> renderer) {
  renderer_ = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
}

void App::ScreenChanged() {
  world_.SetScreenSize({float(screen_->Width()), float(screen_->Height())});
  input_.SetDragThreshold(screen_->DpToPixels(kDragThresholdDp));
}

void App::UpdateLayout() { LayoutSystem::Run(world_); }

void App::RunFrame(std::int64_t deltaUs) {
  if (inFrame_) throw std::logic_error("RunFrame inside a frame");
  App* saved = current;
  current = this;
  inFrame_ = true;
  int fixedSteps = time_.BeginFrame(deltaUs);
  input_.ProcessEvents();
  world_.RunStarts();
  time_.SetInFixedStep(true);
  for (int i = 0; i < fixedSteps; ++i) {
    world_.RunFixedUpdate();
    // Components made during a fixed step get their Start before the next step or Update.
    world_.RunStarts();
  }
  time_.SetInFixedStep(false);
  world_.RunUpdate();
  tweens_.Update(time_.DeltaUs(), time_.UnscaledDeltaUs());
  routines_.ResumeFrame();
  LayoutSystem::Run(world_);
  // A failed drawing is only logged, so the end-of-frame routines, the destructions and the
  // closing of the frame still happen.
  try {
    renderer_->Render(world_);
  } catch (const std::exception& e) {
    Log::Error(std::string("drawing the frame failed: ") + e.what());
  }
  routines_.ResumeEndOfFrame();
  world_.ApplyDestroys();
  inFrame_ = false;
  scenes_.ApplyPendingLoad();
  current = saved;
}

std::int64_t App::NextChangeUs() const {
  if (tweens_.Count() > 0 || input_.HasQueuedEvents() || scenes_.HasPendingLoad() || world_.HasPendingStarts())
    return 0;
  // With a wake requested in 5000 us and a routine due in 2000 us, the answer is 2000.
  return std::min(time_.WakeRequestUs(), routines_.NextDueUs());
}

void App::Quit(int exitCode) {
  // The flag and code are set before the signal, so listeners already see the quit request.
  quit_ = true;
  exitCode_ = exitCode;
  if (device_) device_->Quit(exitCode);
  RaiseQuit();
}

int App::AddSignalListener(SignalListener listener) {
  const int id = nextSignalListener_++;
  signalListeners_.emplace(id, std::move(listener));
  return id;
}

void App::RemoveSignalListener(int id) { signalListeners_.erase(id); }

void App::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  Raise(paused ? AppSignal::Pause : AppSignal::Resume);
}

void App::RaiseQuit() {
  if (quitRaised_) return;
  // Set before raising, so a listener that calls Quit() does not raise the signal again.
  quitRaised_ = true;
  Raise(AppSignal::Quit);
}

void App::Raise(AppSignal signal) {
  // A listener may add or remove listeners: the ones present when the signal was raised are called
  // if they are still there when their turn comes.
  std::vector<int> ids;
  ids.reserve(signalListeners_.size());
  for (const auto& [id, listener] : signalListeners_) ids.push_back(id);
  for (int id : ids) {
    auto it = signalListeners_.find(id);
    if (it == signalListeners_.end()) continue;
    // Called through a copy, because a listener that removes itself would otherwise destroy the
    // function while it runs.
    SignalListener listener = it->second;
    try {
      listener(signal);
    } catch (const std::exception& e) {
      Log::Error(std::string("app signal listener: ") + e.what());
    }
  }
}

bool App::QuitRequested() const { return quit_ || (device_ && device_->QuitRequested()); }

// A code given to this app's Quit() takes precedence over the device's.
int App::ExitCode() const { return quit_ ? exitCode_ : (device_ ? device_->ExitCode() : 0); }

}  // namespace platform
