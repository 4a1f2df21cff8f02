#pragma once
// Keeps a stretched panel (the table, the HUD's layouts) clear of the display's unsafe parts.
//
// Two measures meet on each edge, and the larger one wins:
// - the measured one: the distance from each screen edge to the safe area, widened on the side of
//   every display cut-out to clear it, converted from pixels to layout units by the canvas's scale;
// - the inset by ratio class (r = long side / short side): a base inset (widthScreenSafe =
//   heightScreenSafe; the long side less the safe area's height less 50 while the screen is locked to
//   portrait with a safe area smaller than the screen, else 0), plus the additions of the class
//   (tablet r <= ratioTablet, r > 2, r = 2, or the normal ones per unit of r), plus the smaller side
//   of every cut-out. In portrait widthSafe brings the top edge down and heightSafe lifts the bottom
//   edge; in landscape they bring the right and the left edge in. The offsets of the class
//   (originOffSetMax/Min plus addOffSetMax*/Min*) place the other edges.
// With adjustForBannerAd the bottom edge rises by the banner height of the class as well. On four
// display sizes with rounded corners drawn by the system (2436 × 1125, 1792 × 828, 2688 × 1242,
// 2960 × 1440) cut-outs count as none and `resolution` marks the size (1 to 4). A ratio of 0 or
// less turns the component off; otherwise the canvas's own scale converts pixels (ratio is the
// conversion without a canvas).

#include <vector>

#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"

namespace solitaire {

class AdjustRectTransformForSafeArea : public platform::Component {
 public:
  platform::Node* rectT = nullptr;                  // the panel (this node unless set)
  float widthScreenSafe = 0, heightScreenSafe = 0;  // pixels: the base inset
  bool adjustForBannerAd = false;
  float bannerHeightMobile = 100, bannerHeightLarge2 = 100, bannerHeightTable = 100;  // layout units
  float ratio = 2.0f;  // pixels per layout unit without a canvas; 0 or less: off
  platform::Vec2 originOffSetMax{0, 0}, originOffSetMin{0, 0};  // the authored offsets, taken at start
  float addWidthScreenNormal = 0, addHeightScreenNormal = 0;    // pixels per unit of r
  float addWidthScreenRatioLarge2 = 0, addHeightcreenRatioLarge2 = 0;
  platform::Vec2 addOffSetMaxLarge2{0, 0}, addOffSetMinLarge2{0, 0};
  float addWidthScreenRatioEqual2 = 0, addHeightcreenRatioEqual2 = 0;
  platform::Vec2 addOffSetMaxEqual2{0, 0}, addOffSetMinEqual2{0, 0};
  float addWidthScreenRatioTablet = 0, addHeightcreenRatioTablet = 0;
  platform::Vec2 addOffSetMaxTablet{0, 0}, addOffSetMinTablet{0, 0};
  float widthSafe = 0, heightSafe = 0;  // pixels: the insets of the class
  int resolution = -1;                  // 1 to 4 on the four fixed display sizes, else -1
  float bannerHeight = 0;               // of the current class (0 without adjustForBannerAd)
  float ratioTablet = 1.5f;             // the tablet bound of this component
  platform::Vec2 offSetMax{0, 0}, offSetMin{0, 0};
  std::vector<platform::Rect> cutouts;  // read every frame
  bool isUpdate = false;

  // The insets applied last, in layout units: left, bottom (banner included), right, top.
  struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;
  };
  const Insets& Applied() const { return applied_; }

  // The measured pixel insets of a screen of that size with that safe area (origin bottom-left) and
  // cut-outs.
  static Insets PixelInsets(float width, float height, platform::Rect safeArea,
                            const std::vector<platform::Rect>& cutouts);
  // The marker of the four fixed display sizes (1 to 4), else -1.
  static int DisplayMarker(int width, int height);
  // The insets of the ratio class from the base inset (widthSafe, heightSafe, bannerHeight,
  // offSetMax, offSetMin), for a screen of that size with these cut-outs.
  void ComputeInsets(int width, int height);
  // The frame's step: base inset, insets, apply (also run by the table's layout on a change).
  void Apply();

 protected:
  void Start() override;
  void Update() override { Apply(); }

 private:
  void ApplyOffsets();
  Insets applied_;
};

}  // namespace solitaire
