#include "platform/time/Time.h"

#include <cmath>

namespace platform {

int Time::BeginFrame(std::int64_t deltaUs) {
  if (deltaUs < 0) deltaUs = 0;
  ++frameCount_;
  wakeRequestUs_ = kNoWake;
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

std::int64_t Time::GameToRealUs(std::int64_t gameUs) const {
  if (gameUs <= 0) return 0;
  if (gameUs == kNoWake || !(timeScale_ > 0)) return kNoWake;
  if (timeScale_ == 1.0f) return gameUs;
  const double real = std::ceil(double(gameUs) / timeScale_);
  return real >= double(kNoWake) ? kNoWake : std::int64_t(real);
}

void Time::WakeWithinUs(std::int64_t gameUs) {
  const std::int64_t real = GameToRealUs(gameUs);
  if (real < wakeRequestUs_) wakeRequestUs_ = real;
}

float Time::DeltaTime() const { return float(DeltaUs()) / kMicrosPerSecond; }

void Time::SetTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0) scale = 0;
  if (scale != timeScale_) scaledRemainder_ = 0;
  timeScale_ = scale;
}

}  // namespace platform
