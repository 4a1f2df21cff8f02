#pragma once
// When the window loop runs its frames: one every 1 / rate seconds, on a schedule kept from frame to
// frame (so waits rounded to whole milliseconds do not slow the rate down); after a stall the
// schedule starts again from now instead of running a burst of frames to catch up. A frame that
// changed nothing on screen, with no input for kQuietUs, is followed by a sleep until the app's next
// change by itself (App::NextChangeUs: the next timed routine, clock text or alarm; at once while a
// tween runs), so an idle window wakes only when something it shows is due to change; input or a
// visible change brings the target rate back at once. A sleeping loop woken by the app's own
// schedule whose frame only replaced texts (a clock's next second, a score's penalty) sleeps again at
// once: no frame follows to see whether something goes on moving (anything that moves changes more
// than a text, or asks for its frames). Pure arithmetic on microsecond timestamps, so
// it is tested without a clock.

#include <cstdint>

namespace platform {

class FramePacer {
 public:
  // The longest frame time handed to the app after an unplanned stall (a dragged window, a
  // debugger); a planned sleep hands over the whole time slept.
  static constexpr std::int64_t kMaxDeltaUs = 250'000;
  // The longest sleep with nothing scheduled: a component that watches for a change without asking
  // for a wake sees it this late at worst. Every timed change asks (routines, tweens, the clock, the
  // alarms, the winnability judge's answer), so this is only a safety net; each wake of an idle
  // window costs about 0.3 ms, so it is rare.
  static constexpr std::int64_t kMaxSleepUs = 5'000'000;
  // How long after input the target rate holds even when nothing changes (taps take a few frames).
  static constexpr std::int64_t kQuietUs = 250'000;

  explicit FramePacer(std::int64_t startUs) : dueUs_(startUs), lastFrameUs_(startUs), inputUs_(startUs) {}

  // When the next frame is due.
  std::int64_t DueUs() const { return dueUs_; }
  // How long to wait from nowUs until it is due (0: due now).
  std::int64_t WaitUs(std::int64_t nowUs) const { return dueUs_ > nowUs ? dueUs_ - nowUs : 0; }
  // Starts the frame at nowUs at the given rate (1 or more frames a second): returns the frame's time
  // since the previous one (capped at kMaxDeltaUs, or at the planned sleep) and schedules the next frame.
  std::int64_t BeginFrame(std::int64_t nowUs, int rate);
  // The frame just run changed what is shown (or not; `textsOnly`: nothing but texts where they
  // stood), and the app next changes by itself nextChangeUs of real time after the frame began: a
  // quiet app sleeps until then.
  void EndFrame(bool changed, std::int64_t nextChangeUs = 0, bool textsOnly = false);
  // Input arrived: the next frame comes no later than one period at the target rate after the last one.
  void Activity(std::int64_t nowUs);
  // The last frame changed nothing and no input came for kQuietUs: the loop sleeps between frames.
  bool Quiet() const { return quiet_; }

 private:
  std::int64_t dueUs_;
  std::int64_t lastFrameUs_;
  std::int64_t inputUs_;            // the last input
  std::int64_t periodUs_ = 16'666;  // at the target rate
  bool quiet_ = false;
};

}  // namespace platform
