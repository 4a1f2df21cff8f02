/*
 * Turns the screen size into one scale factor and, after a setting changes, has an active canvas
 * on the same node refresh.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"

namespace platform {

void CanvasScaler::SetMode(Mode mode) {
  mode_ = mode;
  Notify();
}

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
  // Written as a negated test so that NaN is refused too; ComputeScale divides by both sides.
  if (!(resolution.x > 0) || !(resolution.y > 0)) return;
  reference_ = resolution;
  Notify();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  match_ = std::isfinite(match) ? std::clamp(match, 0.0f, 1.0f) : 0.0f;
  Notify();
}

void CanvasScaler::SetConstantScale(float scale) {
  if (!(scale > 0) || !std::isfinite(scale)) return;
  constant_ = scale;
  Notify();
}

float CanvasScaler::ComputeScale(Vec2 screen) const {
  if (mode_ == Mode::ConstantPixelSize) return constant_;
  if (!(screen.x > 0) || !(screen.y > 0)) return 1;
  // Blending logarithms averages ratios: a 2160x1920 screen against 1080x1920 with match 0.5 gives
  // exp(0.5 * ln 2), about 1.41.
  double logWidth = std::log(double(screen.x) / reference_.x);
  double logHeight = std::log(double(screen.y) / reference_.y);
  return float(std::exp(logWidth + (logHeight - logWidth) * match_));
}

void CanvasScaler::Notify() {
  if (Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled()) canvas->Refresh();
}

}  // namespace platform
