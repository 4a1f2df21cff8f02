#include "platform/sdl/FramePacer.h"

#include <algorithm>

namespace platform {

std::int64_t FramePacer::BeginFrame(std::int64_t nowUs, int rate) {
  periodUs_ = 1'000'000 / std::max(1, rate);
  // A planned sleep is time the app must see pass (its clock and timers go on); a stall is not.
  const std::int64_t cap = std::max(kMaxDeltaUs, dueUs_ - lastFrameUs_);
  const std::int64_t delta = std::clamp<std::int64_t>(nowUs - lastFrameUs_, 0, cap);
  lastFrameUs_ = nowUs;
  dueUs_ += periodUs_;
  // More than a frame behind (a stall, or the end of a sleep): drop the missed frames and keep
  // the rate from here.
  if (dueUs_ < nowUs) dueUs_ = nowUs + periodUs_;
  return delta;
}

void FramePacer::EndFrame(bool changed, std::int64_t nextChangeUs, bool textsOnly) {
  // quiet_ still tells whether the loop slept before this frame (input clears it).
  quiet_ = (!changed || (textsOnly && quiet_)) && lastFrameUs_ - inputUs_ >= kQuietUs;
  if (!quiet_) return;
  const std::int64_t sleep = std::clamp<std::int64_t>(nextChangeUs, 0, kMaxSleepUs);
  dueUs_ = std::max(dueUs_, lastFrameUs_ + sleep);
}

void FramePacer::Activity(std::int64_t nowUs) {
  inputUs_ = std::max(inputUs_, nowUs);
  quiet_ = false;
  dueUs_ = std::min(dueUs_, std::max(nowUs, lastFrameUs_ + periodUs_));
}

}  // namespace platform
