#pragma once
// When the window loop runs its frames: one every 1 / rate seconds, on a schedule kept from frame to
// frame (so waits rounded to whole milliseconds do not slow the rate down); after a stall the
// schedule starts again from now instead of running a burst of frames to catch up. Once the app has
// been quiet for a moment (no input, nothing visible changed) frames come at kIdleRate only, which is
// what makes an idle window cost next to nothing; input or a visible change brings the target rate
// back at once. Pure arithmetic on microsecond timestamps, so it is tested without a clock.

#include <cstdint>

namespace platform {

class FramePacer {
 public:
  // The longest frame time handed to the app: a stall (a dragged window, a debugger) counts as this.
  static constexpr std::int64_t kMaxDeltaUs = 250'000;
  // Frames a second while the app is quiet: a clock showing whole seconds still ticks on time to the
  // eye, and timed waits end at most a tenth of a second late.
  static constexpr int kIdleRate = 10;
  // How long without input or visible change makes the app quiet.
  static constexpr std::int64_t kQuietUs = 250'000;

  explicit FramePacer(std::int64_t startUs) : dueUs_(startUs), lastFrameUs_(startUs), activityUs_(startUs) {}

  // When the next frame is due.
  std::int64_t DueUs() const { return dueUs_; }
  // How long to wait from nowUs until it is due (0: due now).
  std::int64_t WaitUs(std::int64_t nowUs) const { return dueUs_ > nowUs ? dueUs_ - nowUs : 0; }
  // Starts the frame at nowUs at the given rate (1 or more frames a second): returns the frame's time
  // since the previous one (capped at kMaxDeltaUs) and schedules the next frame.
  std::int64_t BeginFrame(std::int64_t nowUs, int rate);
  // The frame just run changed what is shown (or not): a quiet app's next frame moves out to the idle rate.
  void EndFrame(bool changed);
  // Input arrived: the next frame comes no later than one period at the target rate after the last one.
  void Activity(std::int64_t nowUs);
  // No input and no visible change for kQuietUs.
  bool Quiet() const { return lastFrameUs_ - activityUs_ >= kQuietUs; }

 private:
  std::int64_t dueUs_;
  std::int64_t lastFrameUs_;
  std::int64_t activityUs_;         // the last input or visible change
  std::int64_t periodUs_ = 16'666;  // at the target rate
};

}  // namespace platform
