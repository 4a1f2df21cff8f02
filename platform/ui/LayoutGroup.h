#pragma once
// Places the active children of its node in a row (left to right) or a column (top to bottom),
// inside the padding and with `spacing` between them. Along the line, a group that controls its
// children's size gives each its minimum size, its preferred size when there is room, and shares
// what is left among the flexible ones (every child counts as flexible with forceExpand); a group
// that does not control sizes keeps each child's size. Across the line, children fill the inner
// height (width) with forceExpand, else take their preferred size; childAlignment places them.
// LayoutSystem::Run applies all groups once per frame (innermost sizes first, outermost placing
// first); between runs, rectangles keep what the last run gave them.

#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"
#include "platform/ui/Alignment.h"

namespace platform {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  Padding padding;
  float spacing = 0;
  Alignment childAlignment = Alignment::UpperLeft;
  bool controlChildWidth = true;
  bool controlChildHeight = true;
  bool forceExpandWidth = true;
  bool forceExpandHeight = true;

  // What this group needs for its children (computed by the last layout run), in its own units.
  Vec2 MinSize() const { return min_; }
  Vec2 PreferredSize() const { return preferred_; }

  // The minimum, preferred and flexible size of a child along an axis (0 x, 1 y), as a group
  // above it sees them.
  static float MinOf(const Node& node, int axis);
  static float PreferredOf(const Node& node, int axis);
  static float FlexibleOf(const Node& node, int axis);

 protected:
  // 0: a row, 1: a column.
  explicit LayoutGroup(int axis) : axis_(axis) {}
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class LayoutSystem;
  void ComputeSizes();
  void Apply();

  int axis_;
  Vec2 min_{};
  Vec2 preferred_{};
};

}  // namespace platform
