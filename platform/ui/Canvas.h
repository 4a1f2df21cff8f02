#pragma once
// Makes its node a screen root: the node covers the whole screen, in canvas units of the screen's
// pixels divided by the scale of a CanvasScaler on the same node (1 without one). Everything below
// is laid out in canvas units. A canvas below another canvas only groups; the outer one rules.

#include "platform/scene/Component.h"

namespace platform {

class Canvas : public Component {
 public:
  // Roots draw and take input in increasing sorting order; ties keep the root order.
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);
  // Screen pixels per canvas unit.
  float ScaleFactor() const { return scale_; }
  // Recomputes the scale (the scaler and the screen change listener call this).
  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  int sortingOrder_ = 0;
  float scale_ = 1;
  int listener_ = 0;
};

}  // namespace platform
