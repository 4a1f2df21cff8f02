/*
 * Moves a node's edges inward so that it stays clear of cut-outs, of screen borders outside the
 * safe area and of a banner. Start and Apply both read the screen, set the base insets and the
 * cut-out list, pick the values for the screen's ratio class and then write the node's offsets.
 * Start must run before Apply, because it records the node's original offsets; later passes begin
 * from those, so insets do not pile up.
 */
#include "view/AdjustRectTransformForSafeArea.h"

#include <algorithm>
#include <cmath>

#include "platform/app/App.h"
#include "platform/ui/Canvas.h"
#include "widgets/RatioResolution.h"

namespace solitaire {

AdjustRectTransformForSafeArea::Insets AdjustRectTransformForSafeArea::PixelInsets(
    float width, float height, platform::Rect safe, const std::vector<platform::Rect>& cutouts) {
  Insets in;
  // y runs upwards. On a 1125 x 2436 screen with a safe area at y = 102 and height 2202, bottom is
  // 102 and top 2436 - 2304 = 132.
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
    // A tie goes to the first match, in the order top, bottom, left, right.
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
    // For size 100 and insets 80 and 40, k = 99 / 120 = 0.825 gives 66 and 33, which leaves one
    // pixel.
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

// Matches exact pixel sizes in either orientation, so 1125 x 2436 and 2436 x 1125 both give 1;
// other sizes give -1.
int AdjustRectTransformForSafeArea::DisplayMarker(int width, int height) {
  const int longSide = std::max(width, height), shortSide = std::min(width, height);
  struct Display {
    int longSide, shortSide, marker;
  };
  static constexpr Display displays[] = {{2436, 1125, 1}, {1792, 828, 2}, {2688, 1242, 3}, {2960, 1440, 4}};
  for (const Display& d : displays)
    if (d.longSide == longSide && d.shortSide == shortSide) return d.marker;
  return -1;
}

void AdjustRectTransformForSafeArea::ComputeInsets(int width, int height) {
  const float r = RatioResolution::Of(width, height);
  auto take = [&](float addWidth, float addHeight, platform::Vec2 addMax, platform::Vec2 addMin, float banner) {
    bannerHeight = banner;
    widthSafe = widthScreenSafe + addWidth;
    heightSafe = heightScreenSafe + addHeight;
    offSetMax = originOffSetMax + addMax;
    offSetMin = originOffSetMin + addMin;
  };
  if (r <= ratioTablet) {
    take(addWidthScreenRatioTablet, addHeightcreenRatioTablet, addOffSetMaxTablet, addOffSetMinTablet,
         bannerHeightTable);
  } else if (r > 2) {
    take(addWidthScreenRatioLarge2, addHeightcreenRatioLarge2, addOffSetMaxLarge2, addOffSetMinLarge2,
         bannerHeightLarge2);
  } else if (static_cast<int>(r) == 2) {
    // With r > 2 already handled, the cast gives 2 only for a ratio of exactly 2; 1.99 is cut to 1
    // and takes the last branch.
    take(addWidthScreenRatioEqual2, addHeightcreenRatioEqual2, addOffSetMaxEqual2, addOffSetMinEqual2,
         bannerHeightLarge2);
  } else {
    take(addWidthScreenNormal * r, addHeightScreenNormal * r, {0, 0}, {0, 0}, bannerHeightMobile);
  }
  for (const platform::Rect& c : cutouts) {
    // Each cut-out adds its shorter side to both values: 200 x 100 adds 100.
    const float side = std::max(0.0f, std::min(c.width, c.height));
    widthSafe += side;
    heightSafe += side;
  }
  // Has to follow take, which sets the banner height anew.
  if (!adjustForBannerAd) bannerHeight = 0;
}

void AdjustRectTransformForSafeArea::Start() {
  if (!rectT) rectT = &GetNode();
  originOffSetMax = rectT->OffsetMax();
  originOffSetMin = rectT->OffsetMin();
  isUpdate = false;
  // The first base inset: the long side less the safe area's larger side, in whole pixels.
  const platform::Screen& screen = GetApp().GetScreen();
  const platform::Rect safe = screen.SafeArea();
  const float longSide = static_cast<float>(std::max(screen.Width(), screen.Height()));
  widthScreenSafe = heightScreenSafe =
      std::max(0.0f, longSide - std::max(std::floor(safe.width), std::floor(safe.height)));
  cutouts = screen.Cutouts();
  ComputeInsets(screen.Width(), screen.Height());
  ApplyOffsets();
}

void AdjustRectTransformForSafeArea::Apply() {
  if (!rectT) rectT = &GetNode();
  const platform::Screen& screen = GetApp().GetScreen();
  resolution = DisplayMarker(screen.Width(), screen.Height());
  // Displays with a marker ignore the cut-out list, so their insets come from the safe area and
  // the ratio class alone.
  cutouts = resolution > 0 ? std::vector<platform::Rect>{} : screen.Cutouts();
  const platform::Rect safe = screen.SafeArea();
  const bool wholeScreen = safe.x <= 0 && safe.y <= 0 && safe.width >= static_cast<float>(screen.Width()) &&
                           safe.height >= static_cast<float>(screen.Height());
  const float longSide = static_cast<float>(std::max(screen.Width(), screen.Height()));
  // Stays 0 unless the screen is locked to portrait and the safe area leaves part of it out. Long
  // side 2436 and safe height 2202 give 2436 - 2152 = 284.
  widthScreenSafe = heightScreenSafe = screen.Locked() == platform::Screen::Orientation::Portrait && !wholeScreen
                                           ? std::max(0.0f, longSide - (safe.height - 50))
                                           : 0.0f;
  ComputeInsets(screen.Width(), screen.Height());
  ApplyOffsets();
}

void AdjustRectTransformForSafeArea::ApplyOffsets() {
  if (ratio <= 0) return;
  const platform::Screen& screen = GetApp().GetScreen();
  const float w = static_cast<float>(screen.Width()), h = static_cast<float>(screen.Height());
  const Insets px = PixelInsets(w, h, screen.SafeArea(), cutouts);
  // The nearest canvas above the node sets the pixels per unit; ratio serves only when there is
  // none.
  float perUnit = ratio;
  for (platform::Node* n = rectT->Parent(); n; n = n->Parent())
    if (auto* canvas = n->GetComponent<platform::Canvas>()) {
      perUnit = canvas->ScaleFactor();
      break;
    }
  if (perUnit <= 0) perUnit = 1;
  Insets units{px.left / perUnit, px.bottom / perUnit, px.right / perUnit, px.top / perUnit};
  platform::Vec2 max, min;
  if (w > h) {
    // Landscape: the class insets bring the right and the left edge in.
    units.right = std::max(units.right, widthSafe / perUnit);
    units.left = std::max(units.left, heightSafe / perUnit);
    max = {originOffSetMax.x - units.right, offSetMax.y - units.top};
    min = {originOffSetMin.x + units.left, offSetMin.y + units.bottom + bannerHeight};
  } else {
    // Portrait: the top edge comes down, the bottom edge rises.
    units.top = std::max(units.top, widthSafe / perUnit);
    // The larger of the two insets counts, not their sum: at 2 pixels per unit, 132 and 284 become
    // 66 and 142, and 142 stays.
    units.bottom = std::max(units.bottom, heightSafe / perUnit);
    max = {offSetMax.x - units.right, originOffSetMax.y - units.top};
    min = {offSetMin.x + units.left, originOffSetMin.y + units.bottom + bannerHeight};
  }
  // Added after min was built, which already includes the banner; earlier it would count twice.
  units.bottom += bannerHeight;
  applied_ = units;
  // Set only on a change: an idle screen stays free of redraws.
  if (rectT->OffsetMin() != min) rectT->SetOffsetMin(min);
  if (rectT->OffsetMax() != max) rectT->SetOffsetMax(max);
}

}  // namespace solitaire
