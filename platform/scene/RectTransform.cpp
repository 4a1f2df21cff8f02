/*
 * Does the arithmetic of an anchored rectangle. Sizes and positions follow from the anchors and a
 * given parent size, and the setters solve the same formulas backwards for sizeDelta or
 * anchoredPosition.
 */
#include "platform/scene/RectTransform.h"

namespace platform {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

}  // namespace

Vec2 RectTransform::SizeIn(Vec2 parentSize) const { return Mul(anchorMax - anchorMin, parentSize) + sizeDelta; }

Vec2 RectTransform::LocalPositionIn(Vec2 parentSize, Vec2 parentPivot) const {
  Vec2 parentMin = Mul(parentPivot, parentSize) * -1.0f;
  // With a parent 200 wide and all pivots and anchors at 0.5, parentMin.x is -100 and the
  // reference is -100 + 100 = 0.
  Vec2 anchorReference = parentMin + Mul(parentSize, Lerp(anchorMin, anchorMax, pivot));
  return anchorReference + anchoredPosition;
}

void RectTransform::SetLocalPositionIn(Vec2 local, Vec2 parentSize, Vec2 parentPivot) {
  Vec2 current = LocalPositionIn(parentSize, parentPivot);
  anchoredPosition += local - current;
}

void RectTransform::SetSizeIn(Vec2 size, Vec2 parentSize) { sizeDelta = size - Mul(anchorMax - anchorMin, parentSize); }

Vec2 RectTransform::OffsetMin() const { return anchoredPosition - Mul(sizeDelta, pivot); }

Vec2 RectTransform::OffsetMax() const { return anchoredPosition + Mul(sizeDelta, Vec2{1, 1} - pivot); }

void RectTransform::SetOffsetMin(Vec2 offset) {
  Vec2 change = offset - OffsetMin();
  // Moving this corner by +10 with pivot 0.5 takes 10 off sizeDelta and shifts the pivot by 5, so
  // the opposite corner stays put.
  sizeDelta -= change;
  anchoredPosition += Mul(change, Vec2{1, 1} - pivot);
}

void RectTransform::SetOffsetMax(Vec2 offset) {
  Vec2 change = offset - OffsetMax();
  sizeDelta += change;
  anchoredPosition += Mul(change, pivot);
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  sizeDelta = {0, 0};
}

}  // namespace platform
