/*
 * Stores what an image looks like and marks a visual change in the world only when a setter really
 * alters something.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/World.h"

namespace platform {

void Image::Changed() { GetWorld().MarkVisualChange(); }

void Image::SetSprite(SpriteRef sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  Changed();
}

void Image::SetColor(Color color) {
  if (color == color_) return;
  color_ = color;
  Changed();
}

void Image::SetAlpha(float alpha) {
  Color c = color_;
  c.a = alpha;
  SetColor(c);
}

void Image::SetFillAmount(float amount) {
  // Clamping comes before the comparison, so 1.5 on a full image changes nothing; NaN shows it
  // whole.
  amount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 1.0f;
  if (amount == fill_) return;
  fill_ = amount;
  Changed();
}

void Image::OnEnable() { Changed(); }
void Image::OnDisable() { Changed(); }

}  // namespace platform
