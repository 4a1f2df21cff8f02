#pragma once
// Chooses the canvas scale on the same node. With ScaleWithScreenSize the canvas keeps the
// reference resolution's proportions, matching the screen's width (match 0), height (match 1) or
// a blend: scale = exp(lerp(ln(w / refW), ln(h / refH), match)). ConstantPixelSize uses a fixed
// factor.

#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"

namespace platform {

class CanvasScaler : public Component {
 public:
  enum class Mode { ConstantPixelSize, ScaleWithScreenSize };

  Mode GetMode() const { return mode_; }
  void SetMode(Mode mode);
  Vec2 ReferenceResolution() const { return reference_; }
  // Sizes that are not positive are ignored.
  void SetReferenceResolution(Vec2 resolution);
  float MatchWidthOrHeight() const { return match_; }
  // Clamped to 0..1.
  void SetMatchWidthOrHeight(float match);
  float ConstantScale() const { return constant_; }
  void SetConstantScale(float scale);

  // The scale for a screen of this size in pixels.
  float ComputeScale(Vec2 screen) const;

 protected:
  void OnEnable() override { Notify(); }
  void OnDisable() override { Notify(); }

 private:
  void Notify();

  Mode mode_ = Mode::ScaleWithScreenSize;
  Vec2 reference_{1080, 1920};
  float match_ = 0;
  float constant_ = 1;
};

}  // namespace platform
