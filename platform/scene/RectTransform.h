#pragma once
// The rectangle of a node relative to its parent's rectangle, in the usual anchored form:
//   anchorMin/anchorMax  corners of the anchor box, as fractions of the parent's rectangle
//   pivot                the node's own reference point, as a fraction of its rectangle
//   anchoredPosition     where the pivot sits relative to the anchor box's reference point
//   sizeDelta            the rectangle's size minus the anchor box's size
// Sizes and positions are in the parent's units; localScale scales the node and its children about
// the pivot; localZ only breaks depth ties. Pure arithmetic: Node keeps one and caches world values.

#include "platform/core/Geometry.h"

namespace platform {

struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};  // centre of the parent
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};  // centre of the node
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};  // a 100 x 100 rectangle
  Vec2 localScale{1, 1};
  float localZ = 0;

  // The rectangle's size inside a parent of the given size.
  Vec2 SizeIn(Vec2 parentSize) const;
  // The pivot's position relative to the parent's pivot, for a parent of that size and pivot.
  Vec2 LocalPositionIn(Vec2 parentSize, Vec2 parentPivot) const;
  // Moves the pivot to `local` (relative to the parent's pivot) by changing anchoredPosition.
  void SetLocalPositionIn(Vec2 local, Vec2 parentSize, Vec2 parentPivot);
  // Gives the rectangle this size inside such a parent by changing sizeDelta (anchors stay).
  void SetSizeIn(Vec2 size, Vec2 parentSize);

  // The lower-left corner relative to the lower-left anchor, and the upper-right corner relative
  // to the upper-right anchor; setting one moves that corner only.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsetMin(Vec2 offset);
  void SetOffsetMax(Vec2 offset);

  // Anchors and offsets that make the node fill its parent exactly.
  void Stretch();
};

}  // namespace platform
