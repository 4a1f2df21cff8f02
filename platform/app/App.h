#pragma once
// One run of the app: its clock, scene tree, routines, tweens, input, resources, scenes, the
// current scene's single instances, the screen and the renderer, and the frame loop step. Nothing
// here is global: tests make a fresh App each time. App::Current() names the app whose frame is
// running (or the latest one made), for the class-wide `instance` accessors of game code.
//
// One frame (RunFrame): the clock advances; queued input is delivered; Start of new components;
// the fixed-rate steps; Update; tweens; routines; layout; drawing; end-of-frame routines; deferred
// destruction; a pending scene load.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/app/Renderer.h"
#include "platform/app/SceneManager.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/resources/Resources.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/scene/InstanceRegistry.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"

namespace platform {

class Device;

// What the app's life signal says: it went to the background or lost focus (Pause), came back
// (Resume), or is ending (Quit, raised once, before the stores close).
enum class AppSignal { Pause, Resume, Quit };

class App {
 public:
  // The drag threshold in density-independent pixels.
  static constexpr float kDragThresholdDp = 8;

  // `device` (not owned, must outlive the app) supplies the screen, clock, randomness and folders;
  // without one the app has a screen of its own (1080 x 1920) and GetDevice fails.
  explicit App(Device* device = nullptr);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The app whose frame is running, else the most recently made one still alive; nullptr if none.
  static App* Current();

  World& GetWorld() { return world_; }
  const World& GetWorld() const { return world_; }
  Time& GetTime() { return time_; }
  const Time& GetTime() const { return time_; }
  Input& GetInput() { return input_; }
  RoutineScheduler& Routines() { return routines_; }
  TweenManager& Tweens() { return tweens_; }
  Resources& GetResources() { return resources_; }
  SceneManager& Scenes() { return scenes_; }
  InstanceRegistry& Instances() { return instances_; }
  Screen& GetScreen() { return *screen_; }
  const Screen& GetScreen() const { return *screen_; }
  bool HasDevice() const { return device_ != nullptr; }
  // Throws std::logic_error for an app made without a device.
  Device& GetDevice() const;
  Renderer& GetRenderer() { return *renderer_; }
  // Replaces the renderer (nullptr: back to drawing nothing).
  void SetRenderer(std::unique_ptr<Renderer> renderer);

  // Runs one frame that lasted deltaUs microseconds of real time.
  void RunFrame(std::int64_t deltaUs);
  bool InFrame() const { return inFrame_; }
  // Real time from the end of the last frame until the app needs its next one to show a change
  // that comes by itself: 0 while tweens run, a routine waits for a frame or a condition, input,
  // a scene load or a component's Start is waiting; else the earliest timed routine or requested wake
  // (Time::WakeWithinUs); Time::kNoWake when nothing is scheduled. The window loop sleeps that long on an idle screen.
  std::int64_t NextChangeUs() const;
  // Runs the layout groups now (the frame does it before drawing).
  void UpdateLayout();

  // Asks the loop to end after this frame (through the device when there is one).
  void Quit(int exitCode = 0);
  bool QuitRequested() const;
  int ExitCode() const;

  // The pause and quit signal. The window back end raises Pause when the window is minimised, hidden
  // or loses focus and Resume when it comes back; the headless driver's `app pause` / `app resume`
  // do the same. Quit is raised once: by Quit(), or when the app ends without it, before anything
  // of the scene or the registry (and so the stores) is torn down. Listeners run in the order they
  // were added; one that throws is logged and the others still run.
  using SignalListener = std::function<void(AppSignal)>;
  int AddSignalListener(SignalListener listener);
  void RemoveSignalListener(int id);
  // Raises Pause or Resume when it changes the paused state (a repeat raises nothing).
  void SetPaused(bool paused);
  bool Paused() const { return paused_; }
  // Raises Quit unless it was raised already.
  void RaiseQuit();
  bool QuitRaised() const { return quitRaised_; }

 private:
  void ScreenChanged();
  void Raise(AppSignal signal);

  Device* device_;
  std::unique_ptr<Screen> ownScreen_;
  Screen* screen_;
  int screenListener_ = 0;
  Time time_;
  RoutineScheduler routines_;
  World world_;
  Input input_;
  TweenManager tweens_;
  Resources resources_;
  InstanceRegistry instances_;
  SceneManager scenes_;
  std::unique_ptr<Renderer> renderer_;
  App* previous_ = nullptr;
  bool inFrame_ = false;
  bool quit_ = false;
  int exitCode_ = 0;
  std::map<int, SignalListener> signalListeners_;
  int nextSignalListener_ = 1;
  bool paused_ = false;
  bool quitRaised_ = false;
};

}  // namespace platform
