#pragma once
// Layout rules by the screen's proportions rather than its orientation:
// - ResolutionTablet: a canvas's reference resolution for large and tablet screens;
// - LayoutSupportDisplay: a layout element's minimum size, or a row/column group's margins and
//   spacing, chosen by ratio class (RatioResolution);
// - LayoutResolution: a layout element 1200 wide in portrait, 1700 in landscape;
// - OrientationLayoutScaler: two rectangles stretched by the proportions, once at start.
// The portrait flag comes from a function the owner supplies; without one, from the app's
// orientation source, and without that, from the screen's shape.

#include <functional>

#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"

namespace platform {
class CanvasScaler;
class LayoutElement;
class LayoutGroup;
}  // namespace platform

namespace solitaire {

// Where the portrait flag comes from (the orientation source, set by the scene).
using VerticalSource = std::function<bool()>;

class ResolutionTablet : public platform::Component {
 public:
  platform::Vec2 resolution{1500, 1500};
  platform::Vec2 resolutionTablet{1500, 1500};
  platform::Vec2 orginResolution{0, 0};  // the canvas's authored reference, taken at start
  bool onlyLandscape = false;
  float ratioResolution = 1;  // long side / short side of the display
  VerticalSource isVertical;

  // The reference for a display of L × S pixels (long, short): the rule of the start.
  static platform::Vec2 StartReference(platform::Vec2 authored, platform::Vec2 resolution,
                                       platform::Vec2 resolutionTablet, bool onlyLandscape, float longSide,
                                       float shortSide);

 protected:
  void Start() override;
  void Update() override;

 private:
  platform::CanvasScaler* scaler_ = nullptr;
};

class LayoutSupportDisplay : public platform::Component {
 public:
  struct LayoutValue {
    float minWidth = 0, minHeight = 0;
    bool useDefaultValue = true;
    bool useRateRect = false;  // the two values divide rectTarget's size
  };
  struct HorizontalOrVerticalLayoutValue {
    int left = 0, right = 0, top = 0, bottom = 0;
    float spacing = 0;
    bool useDefaultValue = true;
  };
  int layoutSupportType = 0;  // 0 the layout element's minimum size, 1 the group's margins and spacing
  platform::Node* rectTarget = nullptr;
  LayoutValue layoutNormalRatio, layoutLarge2Ratio, layoutEqual2Ratio, layoutTabletRatio;
  HorizontalOrVerticalLayoutValue layoutGroupNormalRatio, layoutGroupLarge2Ratio, layoutGroupEqual2Ratio,
      layoutGroupTabletRatio;
  bool isUpdate = false;

  // The value of the ratio class of r.
  template <class T>
  static const T& Pick(float r, const T& normal, const T& large2, const T& equal2, const T& tablet) {
    if (r > 2.0f) return large2;
    if (static_cast<int>(r) == 2) return equal2;
    if (r > 1.5f) return normal;
    return tablet;
  }
  // The minimum size a value gives against a target of that size; a zero divisor (minWidth as
  // minHeight) counts as the target's own side, giving 1.
  static platform::Vec2 MinimumSize(const LayoutValue& value, platform::Vec2 target);
  void Apply();

 protected:
  void Start() override { Apply(); }
  void Update() override {
    if (isUpdate) Apply();
  }
};

class LayoutResolution : public platform::Component {
 public:
  VerticalSource isVertical;

 protected:
  void Update() override;
};

class OrientationLayoutScaler : public platform::Component {
 public:
  platform::Node* port = nullptr;
  platform::Node* land = nullptr;
  float width = 0, height = 0;

 protected:
  void Start() override;
};

}  // namespace solitaire
