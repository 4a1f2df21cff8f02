/*
 * Steps an app frame by frame without waiting for real time: StepFrame works out where the next
 * frame ends, moves a device clock on, then runs the frame; RunFrames and RunFor repeat it.
 */
#include "platform/headless/HeadlessLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/app/App.h"
#include "platform/device/Device.h"

namespace platform {

bool HeadlessLoop::StepFrame() {
  if (app_.QuitRequested()) return false;
  int rate = app_.GetTime().EffectiveFrameRate();
  if (rate != rate_) {
    rate_ = rate;
    baseUs_ = elapsedUs_;
    framesAtRate_ = 0;
  }
  ++framesAtRate_;
  // Counting from baseUs_ keeps rounding from piling up: at 60 fps the frames end at 16666, 33333
  // and 50000, so the deltas are 16666, 16667 and 16667.
  std::int64_t next = baseUs_ + framesAtRate_ * Time::kMicrosPerSecond / rate_;
  std::int64_t delta = next - elapsedUs_;
  elapsedUs_ = next;
  if (app_.HasDevice()) app_.GetDevice().GetClock().Advance(std::chrono::microseconds(delta));
  app_.RunFrame(delta);
  return true;
}

void HeadlessLoop::RunFrames(std::int64_t n) {
  for (std::int64_t i = 0; i < n; ++i)
    if (!StepFrame()) return;
}

void HeadlessLoop::RunFor(double seconds) {
  if (!(seconds > 0)) return;
  std::int64_t target = elapsedUs_ + std::llround(std::min(seconds, 1.0e9) * Time::kMicrosPerSecond);
  while (elapsedUs_ < target)
    if (!StepFrame()) return;
}

}  // namespace platform
