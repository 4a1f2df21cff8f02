#pragma once
// Keeps a stretched panel (the table, the HUD's layouts) inside the screen's safe area: every frame
// the distances from each screen edge to the safe area, widened on the side of every display
// cut-out to clear it, are converted from pixels to layout units by the canvas's scale and set as the
// panel's edge offsets, over its authored ones. With adjustForBannerAd the bottom edge also rises by
// the banner's height of the screen's ratio class (layout units). A ratio of 0 or less turns the
// component off; otherwise the canvas's own scale converts (ratio is the fallback without a canvas).

#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"

namespace solitaire {

class AdjustRectTransformForSafeArea : public platform::Component {
 public:
  bool adjustForBannerAd = false;
  float bannerHeightMobile = 100, bannerHeightLarge2 = 100, bannerHeightTable = 100;  // layout units
  float ratio = 2.0f;        // pixels per layout unit without a canvas; 0 or less: off
  float ratioTablet = 1.5f;  // the tablet bound of the banner height
  platform::Vec2 originOffSetMax{0, 0}, originOffSetMin{0, 0};  // the authored offsets, taken at start

  // The insets applied last, in layout units: left, bottom (banner included), right, top.
  struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;
  };
  const Insets& Applied() const { return applied_; }
  float bannerHeight = 0;  // of the current class (0 without adjustForBannerAd)

  // The pixel insets of a screen of that size with that safe area (origin bottom-left) and cut-outs.
  static Insets PixelInsets(float width, float height, platform::Rect safeArea,
                            const std::vector<platform::Rect>& cutouts);
  // Applies now (also done every frame).
  void Apply();

 protected:
  void Start() override;
  void Update() override { Apply(); }

 private:
  Insets applied_;
};

}  // namespace solitaire
