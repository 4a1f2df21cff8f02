#pragma once
// The desktop back end: a window showing the app, its SDL events turned into the app's input, and the
// frame loop. Frames run at the app's target frame rate, sleeping in between (waiting for events
// with a timeout, so input is handled as it comes); a frame in which nothing visible changed is not
// drawn, and once nothing changes the loop blocks on input until the app's next scheduled change (a
// timed routine, a tween, the clock's next second; see FramePacer and App::NextChangeUs). The window follows the
// screen: a resize sets the screen's size and density, and an orientation lock on the screen resizes the window to
// match (an app's ArtRefresher, listening to the screen, draws the art again once a resize has settled). F12 writes a
// screenshot to the data folder's "screenshots" folder.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/DrawStats.h"
#include "platform/sdl/WindowOptions.h"

namespace platform {

class App;

class WindowBackEnd {
 public:
  // `app` must outlive the back end.
  WindowBackEnd(App& app, WindowOptions options);
  // Takes its renderer back from the app and closes the window.
  ~WindowBackEnd();
  WindowBackEnd(const WindowBackEnd&) = delete;
  WindowBackEnd& operator=(const WindowBackEnd&) = delete;

  // Opens the window, gives the app its renderer and sets the screen from the window; false, with
  // the reason in Error(), when no window can be opened (no display).
  bool Open();
  const std::string& Error() const;
  // The renderer in use ("opengl", "software" …).
  std::string RendererName() const;

  // Runs until the app asks to quit (or the window is closed); returns the app's exit code.
  int Run();
  // One pass of the loop: sleeps until input arrives or the next frame is due (at most maxWaitUs),
  // then runs Pass. False once the app has asked to quit.
  bool Step(std::int64_t maxWaitUs = INT64_MAX);
  // The loop's body, without waiting: handles the waiting events and runs the frame when it is due
  // (an idle app's frame is due at its next scheduled change). False once the app has asked to quit.
  bool Pass();
  // Real time from now until the next frame is due (0: due now).
  std::int64_t WaitUs() const;
  // Handles waiting window events without running a frame (scripted runs in a window).
  void PumpEvents();

  std::int64_t FramesRun() const;
  DrawStats Stats() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
