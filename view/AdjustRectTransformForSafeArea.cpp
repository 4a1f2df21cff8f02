#include "view/AdjustRectTransformForSafeArea.h"

#include <algorithm>

#include "platform/app/App.h"
#include "platform/ui/Canvas.h"
#include "view/RatioResolution.h"

namespace solitaire {

void AdjustRectTransformForSafeArea::Start() {
  originOffSetMax = GetNode().OffsetMax();
  originOffSetMin = GetNode().OffsetMin();
  Apply();
}

AdjustRectTransformForSafeArea::Insets AdjustRectTransformForSafeArea::PixelInsets(
    float width, float height, platform::Rect safe, const std::vector<platform::Rect>& cutouts) {
  Insets in;
  in.left = std::max(0.0f, safe.x);
  in.bottom = std::max(0.0f, safe.y);
  in.right = std::max(0.0f, width - safe.XMax());
  in.top = std::max(0.0f, height - safe.YMax());
  for (const platform::Rect& c : cutouts) {
    if (c.width <= 0 || c.height <= 0) continue;
    // The cut-out pushes the edge it lies nearest to, far enough to clear it.
    float toLeft = c.XMax(), toRight = width - c.x, toBottom = c.YMax(), toTop = height - c.y;
    float nearest = std::min({toLeft, toRight, toBottom, toTop});
    if (nearest <= 0) continue;  // wholly off the screen
    if (nearest == toTop) {
      in.top = std::max(in.top, std::min(toTop, height));
    } else if (nearest == toBottom) {
      in.bottom = std::max(in.bottom, std::min(toBottom, height));
    } else if (nearest == toLeft) {
      in.left = std::max(in.left, std::min(toLeft, width));
    } else {
      in.right = std::max(in.right, std::min(toRight, width));
    }
  }
  // Never more than the screen: each pair of opposite insets leaves at least a pixel.
  auto fit = [](float& a, float& b, float size) {
    float total = a + b;
    if (total > size - 1 && total > 0) {
      float k = std::max(0.0f, size - 1) / total;
      a *= k;
      b *= k;
    }
  };
  fit(in.left, in.right, width);
  fit(in.bottom, in.top, height);
  return in;
}

void AdjustRectTransformForSafeArea::Apply() {
  if (ratio <= 0) return;
  const platform::Screen& screen = GetApp().GetScreen();
  const float w = static_cast<float>(screen.Width()), h = static_cast<float>(screen.Height());
  Insets px = PixelInsets(w, h, screen.SafeArea(), screen.Cutouts());
  float perUnit = ratio;
  for (platform::Node* n = GetNode().Parent(); n; n = n->Parent())
    if (auto* canvas = n->GetComponent<platform::Canvas>()) {
      perUnit = canvas->ScaleFactor();
      break;
    }
  if (perUnit <= 0) perUnit = 1;
  float r = RatioResolution::Of(screen.Width(), screen.Height());
  bannerHeight = 0;
  if (adjustForBannerAd)
    bannerHeight = r <= ratioTablet ? bannerHeightTable : r >= 2.0f ? bannerHeightLarge2 : bannerHeightMobile;
  Insets units{px.left / perUnit, px.bottom / perUnit + bannerHeight, px.right / perUnit, px.top / perUnit};
  applied_ = units;
  platform::Vec2 min{originOffSetMin.x + units.left, originOffSetMin.y + units.bottom};
  platform::Vec2 max{originOffSetMax.x - units.right, originOffSetMax.y - units.top};
  // Set only on a change: an idle screen stays free of redraws.
  if (GetNode().OffsetMin() != min) GetNode().SetOffsetMin(min);
  if (GetNode().OffsetMax() != max) GetNode().SetOffsetMax(max);
}

}  // namespace solitaire
