/*
 * Adapts canvas reference resolutions and layout sizes to the screen's proportions and
 * orientation. ResolutionTablet picks a reference at start and, with onlyLandscape, keeps
 * adjusting it on each update. LayoutSupportDisplay copies the values chosen for the screen's
 * ratio into a layout element or group, LayoutResolution switches a minimum width by orientation,
 * and OrientationLayoutScaler derives a position and a width from the screen's shape once, at
 * start.
 */
#include "widgets/ResolutionTablet.h"

#include <algorithm>

#include "platform/app/App.h"
#include "platform/device/OrientationSource.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "widgets/RatioResolution.h"

namespace solitaire {
namespace {

// The owner's source, else the app's orientation source, else the screen's shape.
bool Vertical(const VerticalSource& source, platform::App& app) {
  if (source) return source();
  if (auto* orientation = app.Instances().Find<platform::IOrientationSource>()) return orientation->IsVerticalNow();
  return app.GetScreen().IsPortrait();
}

}  // namespace

// The tablet test comes last and so overrides the others, even with onlyLandscape. A 2048 by 1536
// screen (1.33) gets resolutionTablet; 2400 by 1080 gets resolution, or authored with
// onlyLandscape; 1280 by 720 keeps authored, its long side being under 1500.
platform::Vec2 ResolutionTablet::StartReference(platform::Vec2 authored, platform::Vec2 resolution,
                                                platform::Vec2 resolutionTablet, bool onlyLandscape, float longSide,
                                                float shortSide) {
  platform::Vec2 reference = authored;
  float ratio = shortSide > 0 ? longSide / shortSide : 1;
  if (longSide >= 1500 && !onlyLandscape) reference = resolution;
  if (ratio <= 1.5f) reference = resolutionTablet;
  return reference;
}

void ResolutionTablet::Start() {
  scaler_ = GetNode().GetComponent<platform::CanvasScaler>();
  if (!scaler_) return;
  // Must be read before the reference is replaced below, because Update returns to this value in
  // portrait.
  orginResolution = scaler_->ReferenceResolution();
  const platform::Screen& screen = GetApp().GetScreen();
  float l = static_cast<float>(std::max(screen.Width(), screen.Height()));
  float s = static_cast<float>(std::min(screen.Width(), screen.Height()));
  ratioResolution = RatioResolution::Of(screen.Width(), screen.Height());
  scaler_->SetReferenceResolution(StartReference(orginResolution, resolution, resolutionTablet, onlyLandscape, l, s));
}

// Portrait uses the authored reference; landscape uses the tablet or the normal one, by the ratio
// measured in Start. Without onlyLandscape the choice made in Start stands.
void ResolutionTablet::Update() {
  if (!onlyLandscape || !scaler_) return;
  platform::Vec2 reference = orginResolution;
  if (!Vertical(isVertical, GetApp())) reference = ratioResolution <= 1.5f ? resolutionTablet : resolution;
  // Written only on a difference, so the scaler is not set again on every frame.
  if (scaler_->ReferenceResolution() != reference) scaler_->SetReferenceResolution(reference);
}

// With useRateRect the two minimums are divisors of the target's sides: a target 1200 wide and a
// minWidth of 4 give 300. Otherwise they are the sizes themselves.
platform::Vec2 LayoutSupportDisplay::MinimumSize(const LayoutValue& value, platform::Vec2 target) {
  if (!value.useRateRect) return {value.minWidth, value.minHeight};
  // A zero divisor counts as the target's own side: the size becomes 1, never a division by zero.
  float w = value.minWidth != 0 ? target.x / value.minWidth : 1;
  float h = value.minHeight != 0 ? target.y / value.minHeight : 1;
  return {w, h};
}

// Type 0 sets the minimum size of a layout element, type 1 the padding and spacing of a layout
// group; other types do nothing. A value marked useDefaultValue leaves the component as it is.
void LayoutSupportDisplay::Apply() {
  float r = RatioResolution::GetResolution();
  if (layoutSupportType == 0) {
    const LayoutValue& value = Pick(r, layoutNormalRatio, layoutLarge2Ratio, layoutEqual2Ratio, layoutTabletRatio);
    auto* element = GetNode().GetComponent<platform::LayoutElement>();
    if (value.useDefaultValue || !element) return;
    // Raised only for sizes derived from the target, and not lowered again here.
    if (value.useRateRect) isUpdate = true;
    // Without a target both sides count as 0, so a rate with non-zero divisors gives a minimum
    // size of 0.
    platform::Vec2 target = rectTarget ? rectTarget->Size() : platform::Vec2{0, 0};
    platform::Vec2 size = MinimumSize(value, target);
    element->minWidth = size.x;
    element->minHeight = size.y;
  } else if (layoutSupportType == 1) {
    const HorizontalOrVerticalLayoutValue& value =
        Pick(r, layoutGroupNormalRatio, layoutGroupLarge2Ratio, layoutGroupEqual2Ratio, layoutGroupTabletRatio);
    auto* group = GetNode().GetComponent<platform::LayoutGroup>();
    if (value.useDefaultValue || !group) return;
    group->padding = {static_cast<float>(value.left), static_cast<float>(value.right), static_cast<float>(value.top),
                      static_cast<float>(value.bottom)};
    group->spacing = value.spacing;
  }
}

// Asks for the orientation on each update, so it needs no listener; the width is written only when
// it changes.
void LayoutResolution::Update() {
  auto* element = GetNode().GetComponent<platform::LayoutElement>();
  if (!element) return;
  float wanted = Vertical(isVertical, GetApp()) ? 1200.0f : 1700.0f;
  if (element->minWidth != wanted) element->minWidth = wanted;
}

void OrientationLayoutScaler::Start() {
  const platform::Screen& screen = GetApp().GetScreen();
  width = static_cast<float>(screen.Width());
  height = static_cast<float>(screen.Height());
  // Short side over long side, so dividing by it stretches a length to the screen's shape: 1080 by
  // 2400 gives 0.45.
  float a = std::min(width, height) / std::max(width, height);
  // The width divided by a is the height of a portrait screen that wide, and half of it is the
  // offset: a width of 900 gives 2000, so y becomes 1000.
  if (port) port->SetAnchoredPosition({0, port->SizeDelta().x / a * 0.5f});
  if (land) {
    float h = land->SizeDelta().y;
    // The height stays and the width follows the screen: 900 high becomes 2000 wide at 0.45.
    land->SetSizeDelta({h / a, h});
  }
}

}  // namespace solitaire
