#pragma once
// Runs an app without a window at a fixed step of exactly 1 / TargetFrameRate seconds, as fast as
// the machine allows. Frame times are whole microseconds chosen so that n frames at a rate add up
// to n / rate seconds (rounded down): 30 frames at 60 fps are exactly 0.5 s. A device clock that
// has been set moves on with the frames.

#include <cstdint>

namespace platform {

class App;

class HeadlessLoop {
 public:
  explicit HeadlessLoop(App& app) : app_(app) {}

  // One frame. Returns false (running nothing) once the app has asked to quit.
  bool StepFrame();
  // Up to n frames; stops early when the app quits.
  void RunFrames(std::int64_t n);
  // Frames until at least `seconds` of real time have passed (0: none); stops early on quit.
  void RunFor(double seconds);
  // Real time run so far.
  std::int64_t ElapsedUs() const { return elapsedUs_; }

 private:
  App& app_;
  int rate_ = 0;
  std::int64_t baseUs_ = 0;  // elapsed time when the current rate took effect
  std::int64_t framesAtRate_ = 0;
  std::int64_t elapsedUs_ = 0;
};

}  // namespace platform
