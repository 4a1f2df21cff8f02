#pragma once
// A picture drawn over its node's rectangle: a sprite (none: a plain block of the colour), a colour
// with alpha that tints it, and a fill amount that shows only the left part (progress bars). An
// image that takes input is what the pointer's raycast hits.

#include "platform/core/Bitmap.h"
#include "platform/core/Geometry.h"
#include "platform/input/RaycastTargets.h"
#include "platform/scene/Component.h"

namespace platform {

class Image : public Component, public IRaycastTarget {
 public:
  const SpriteRef& GetSprite() const { return sprite_; }
  void SetSprite(SpriteRef sprite);
  Color GetColor() const { return color_; }
  void SetColor(Color color);
  // Keeps the colour, changes only its alpha.
  void SetAlpha(float alpha);
  // 0..1 of the width drawn from the left edge (values outside are clamped).
  float FillAmount() const { return fill_; }
  void SetFillAmount(float amount);
  // Whether the pointer's raycast can hit this image (true by default).
  bool RaycastTarget() const override { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Changed();

  SpriteRef sprite_;
  Color color_{1, 1, 1, 1};
  float fill_ = 1;
  bool raycastTarget_ = true;
};

}  // namespace platform
