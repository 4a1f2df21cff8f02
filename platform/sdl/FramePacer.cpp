#include "platform/sdl/FramePacer.h"

#include <algorithm>

namespace platform {

std::int64_t FramePacer::BeginFrame(std::int64_t nowUs, int rate) {
  periodUs_ = 1'000'000 / std::max(1, rate);
  const std::int64_t delta = std::clamp<std::int64_t>(nowUs - lastFrameUs_, 0, kMaxDeltaUs);
  lastFrameUs_ = nowUs;
  dueUs_ += periodUs_;
  // More than a frame behind (a stall, or the end of an idle spell): drop the missed frames and keep
  // the rate from here.
  if (dueUs_ < nowUs) dueUs_ = nowUs + periodUs_;
  return delta;
}

void FramePacer::EndFrame(bool changed) {
  if (changed) activityUs_ = lastFrameUs_;
  if (Quiet()) dueUs_ = std::max(dueUs_, lastFrameUs_ + 1'000'000 / kIdleRate);
}

void FramePacer::Activity(std::int64_t nowUs) {
  activityUs_ = std::max(activityUs_, nowUs);
  dueUs_ = std::min(dueUs_, std::max(nowUs, lastFrameUs_ + periodUs_));
}

}  // namespace platform
