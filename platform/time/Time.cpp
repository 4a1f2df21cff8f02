#include "platform/time/Time.h"

#include <cmath>

namespace platform {

int Time::BeginFrame(std::int64_t deltaUs) {
  if (deltaUs < 0) deltaUs = 0;
  ++frameCount_;
  unscaledDeltaUs_ = deltaUs;
  unscaledTimeUs_ += deltaUs;
  if (timeScale_ == 1.0f) {
    deltaUs_ = deltaUs;
  } else {
    // Carry the fraction so that a long run at scale 0.5 loses no time to rounding.
    double scaled = double(deltaUs) * timeScale_ + scaledRemainder_;
    deltaUs_ = std::int64_t(std::floor(scaled));
    scaledRemainder_ = scaled - double(deltaUs_);
  }
  timeUs_ += deltaUs_;
  fixedAccumulatorUs_ += deltaUs_;
  int steps = 0;
  while (fixedAccumulatorUs_ >= kFixedStepUs && steps < kMaxFixedStepsPerFrame) {
    fixedAccumulatorUs_ -= kFixedStepUs;
    ++steps;
  }
  // A frame that stalled longer than the cap drops the rest rather than catching up forever.
  if (fixedAccumulatorUs_ >= kFixedStepUs) fixedAccumulatorUs_ %= kFixedStepUs;
  return steps;
}

float Time::DeltaTime() const { return float(DeltaUs()) / kMicrosPerSecond; }

void Time::SetTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0) scale = 0;
  if (scale != timeScale_) scaledRemainder_ = 0;
  timeScale_ = scale;
}

}  // namespace platform
