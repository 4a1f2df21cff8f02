#pragma once
// The app's clock for one run: frame delta, game time (scaled) and real time (unscaled), the time
// scale, the fixed-rate step, the frame count and the target frame rate. Time is kept in integer
// microseconds so that waits end on the frame they should: summing floating-point frame times drifts
// a 0.5 s wait over 30 frames of 1/60 s onto frame 31.

#include <cstdint>

namespace platform {

class Time {
 public:
  static constexpr std::int64_t kMicrosPerSecond = 1'000'000;
  static constexpr std::int64_t kFixedStepUs = 20'000;  // the fixed-rate step, 0.02 s of game time
  static constexpr int kMaxFixedStepsPerFrame = 50;     // a stalled frame runs at most 1 s of fixed steps
  static constexpr int kDefaultFrameRate = 60;

  // Starts a frame that lasted deltaUs of real time (negative counts as 0): the frame count goes up
  // by one, real time by deltaUs, game time by deltaUs times the time scale. Returns how many
  // fixed-rate steps are due in this frame.
  int BeginFrame(std::int64_t deltaUs);
  // Marks the fixed-rate steps of this frame as running (DeltaTime answers the fixed step) or done.
  void SetInFixedStep(bool inFixedStep) { inFixedStep_ = inFixedStep; }

  // Seconds of game time that the current frame covers (the fixed step inside a fixed-rate update).
  float DeltaTime() const;
  // Seconds of real time that the current frame covers, whatever the time scale.
  float UnscaledDeltaTime() const { return float(unscaledDeltaUs_) / kMicrosPerSecond; }
  std::int64_t DeltaUs() const { return inFixedStep_ ? kFixedStepUs : deltaUs_; }
  std::int64_t UnscaledDeltaUs() const { return unscaledDeltaUs_; }
  float FixedDeltaTime() const { return float(kFixedStepUs) / kMicrosPerSecond; }

  // Game time since the start of the run (stands still while the time scale is 0).
  std::int64_t TimeUs() const { return timeUs_; }
  double TimeSeconds() const { return double(timeUs_) / kMicrosPerSecond; }
  // Real time since the start of the run.
  std::int64_t UnscaledTimeUs() const { return unscaledTimeUs_; }
  double UnscaledTimeSeconds() const { return double(unscaledTimeUs_) / kMicrosPerSecond; }

  // The factor between real and game time (1 normal, 0 paused). Negative or non-finite values
  // become 0; the new scale applies from the next frame.
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale);

  // Number of the current frame: 0 before the first frame, 1 during the first.
  std::int64_t FrameCount() const { return frameCount_; }

  // The frame rate the loop aims for; 0 or less means the default of 60. The headless loop steps
  // by exactly 1 / TargetFrameRate seconds.
  int TargetFrameRate() const { return targetFrameRate_; }
  int EffectiveFrameRate() const { return targetFrameRate_ > 0 ? targetFrameRate_ : kDefaultFrameRate; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

  // ---- when the next frame is wanted (the window loop sleeps until then) ----
  static constexpr std::int64_t kNoWake = INT64_MAX;
  // Something shown changes by itself `gameUs` microseconds of game time from now (a clock text, an
  // alarm): the loop runs a frame no later than that. Requests made during a frame hold until the
  // next frame begins.
  void WakeWithinUs(std::int64_t gameUs);
  // Real time from now until the earliest frame asked for, or kNoWake.
  std::int64_t WakeRequestUs() const { return wakeRequestUs_; }
  // Game time in microseconds as real time at the current time scale (kNoWake while it stands still).
  std::int64_t GameToRealUs(std::int64_t gameUs) const;

 private:
  std::int64_t frameCount_ = 0;
  std::int64_t deltaUs_ = 0;
  std::int64_t unscaledDeltaUs_ = 0;
  std::int64_t timeUs_ = 0;
  std::int64_t unscaledTimeUs_ = 0;
  std::int64_t fixedAccumulatorUs_ = 0;
  double scaledRemainder_ = 0;  // the part of a microsecond that scaling left over, carried on
  float timeScale_ = 1;
  int targetFrameRate_ = -1;
  bool inFixedStep_ = false;
  std::int64_t wakeRequestUs_ = kNoWake;
};

}  // namespace platform
