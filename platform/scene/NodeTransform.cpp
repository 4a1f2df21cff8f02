// Node's rectangle: local setters and the cached screen values (the rest of Node is in Node.cpp).
#include <algorithm>
#include <cmath>

#include "platform/scene/Node.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

void Node::MarkTransformDirty() {
  // A clean node always has a clean parent, so below a dirty node everything is dirty already.
  if (!worldDirty_) {
    worldDirty_ = true;
    for (auto& child : children_) child->MarkTransformDirty();
  }
  // Runs even when the node was already dirty, so the world hears of each change.
  Changed();
}

void Node::SetTransform(const RectTransform& rect) {
  rect_ = rect;
  MarkTransformDirty();
}

// An equal value returns early, which spares the subtree a recalculation and the world a visual
// change.
#define PLATFORM_NODE_SETTER(Name, field) \
  void Node::Name(Vec2 v) {               \
    if (rect_.field == v) return;         \
    rect_.field = v;                      \
    MarkTransformDirty();                 \
  }
PLATFORM_NODE_SETTER(SetAnchorMin, anchorMin)
PLATFORM_NODE_SETTER(SetAnchorMax, anchorMax)
PLATFORM_NODE_SETTER(SetPivot, pivot)
PLATFORM_NODE_SETTER(SetAnchoredPosition, anchoredPosition)
PLATFORM_NODE_SETTER(SetSizeDelta, sizeDelta)
PLATFORM_NODE_SETTER(SetLocalScale, localScale)
#undef PLATFORM_NODE_SETTER

void Node::SetAnchors(Vec2 min, Vec2 max) {
  if (rect_.anchorMin == min && rect_.anchorMax == max) return;
  rect_.anchorMin = min;
  rect_.anchorMax = max;
  MarkTransformDirty();
}

void Node::SetOffsetMin(Vec2 v) {
  if (rect_.OffsetMin() == v) return;
  rect_.SetOffsetMin(v);
  MarkTransformDirty();
}

void Node::SetOffsetMax(Vec2 v) {
  if (rect_.OffsetMax() == v) return;
  rect_.SetOffsetMax(v);
  MarkTransformDirty();
}

void Node::SetLocalZ(float z) {
  if (rect_.localZ == z) return;
  rect_.localZ = z;
  MarkTransformDirty();
}

void Node::Stretch() {
  rect_.Stretch();
  MarkTransformDirty();
}

Vec2 Node::ParentSize() const {
  if (!parent_) return world_->ScreenSize();
  // size_ is a cached value, so the parent must be brought up to date before it is read.
  parent_->UpdateWorld();
  return parent_->size_;
}

// A root is measured from the screen's lower-left corner, which makes its local position plain
// screen pixels.
Vec2 Node::ParentPivot() const { return parent_ ? parent_->rect_.pivot : Vec2{0, 0}; }

Vec2 Node::Size() const {
  UpdateWorld();
  return size_;
}

void Node::SetSize(Vec2 size) {
  Vec2 before = rect_.sizeDelta;
  rect_.SetSizeIn(size, ParentSize());
  // SetSizeIn changes nothing but sizeDelta, so comparing that field shows whether the rectangle
  // changed.
  if (rect_.sizeDelta != before) MarkTransformDirty();
}

// Needs the parent's values only, so it is correct while this node's own cache is dirty.
Vec2 Node::LocalPosition() const { return rect_.LocalPositionIn(ParentSize(), ParentPivot()); }

void Node::SetLocalPosition(Vec2 position) {
  Vec2 before = rect_.anchoredPosition;
  rect_.SetLocalPositionIn(position, ParentSize(), ParentPivot());
  if (rect_.anchoredPosition != before) MarkTransformDirty();
}

void Node::UpdateWorld() const {
  if (!worldDirty_) return;
  // A screen root takes nothing from its parent, and its anchors, size and localScale are left
  // out. On a 1920 x 1080 screen at scale 2 its size is 960 x 540, and a centred pivot lands at
  // (960, 540).
  if (screenRootScale_ > 0) {
    Vec2 screen = world_->ScreenSize();
    float s = screenRootScale_;
    size_ = screen / s;
    worldScale_ = {s, s};
    worldPosition_ = Mul(screen, rect_.pivot);
    worldZ_ = rect_.localZ;
  } else {
    Vec2 parentSize = world_->ScreenSize(), parentPivot{0, 0}, parentPosition{0, 0}, parentScale{1, 1};
    float parentZ = 0;
    if (parent_) {
      // The parent is refreshed first, recursively up the tree, so an ordinary node turns clean
      // only after its parent has.
      parent_->UpdateWorld();
      parentSize = parent_->size_;
      parentPivot = parent_->rect_.pivot;
      parentPosition = parent_->worldPosition_;
      parentScale = parent_->worldScale_;
      parentZ = parent_->worldZ_;
    }
    size_ = rect_.SizeIn(parentSize);
    // The offset is scaled by the parent's scale, not the node's own: a parent at (100, 100) with
    // scale 2 puts local (10, 5) at (120, 110). The node's localScale affects its contents and
    // children but not its pivot.
    worldPosition_ = parentPosition + Mul(parentScale, rect_.LocalPositionIn(parentSize, parentPivot));
    worldScale_ = Mul(parentScale, rect_.localScale);
    worldZ_ = parentZ + rect_.localZ;
  }
  worldDirty_ = false;
}

Vec2 Node::WorldPosition() const {
  UpdateWorld();
  return worldPosition_;
}

Vec3 Node::WorldPosition3() const {
  UpdateWorld();
  return {worldPosition_.x, worldPosition_.y, worldZ_};
}

Vec2 Node::WorldScale() const {
  UpdateWorld();
  return worldScale_;
}

void Node::SetWorldPosition(Vec2 position) {
  Vec2 parentPosition{0, 0}, parentScale{1, 1};
  if (parent_ && !IsScreenRoot()) {
    parentPosition = parent_->WorldPosition();
    parentScale = parent_->WorldScale();
  }
  // The current local position is the fallback for an axis that cannot be solved. Otherwise this
  // inverts UpdateWorld: with the parent at (100, 100) and scale 2, the target (140, 100) gives
  // local (20, 0).
  Vec2 local = LocalPosition();
  Vec2 offset = position - parentPosition;
  // A parent squashed to zero on an axis cannot place the node on that axis: keep it.
  if (parentScale.x != 0) local.x = offset.x / parentScale.x;
  if (parentScale.y != 0) local.y = offset.y / parentScale.y;
  SetLocalPosition(local);
}

Rect Node::WorldRect() const {
  UpdateWorld();
  Vec2 min = Mul(worldScale_, Mul(rect_.pivot, size_) * -1.0f);
  Vec2 max = Mul(worldScale_, Mul(Vec2{1, 1} - rect_.pivot, size_));
  // A negative scale swaps the corners, so they are sorted to keep the width and height from going
  // negative. A width of 100 with a centred pivot and x scale -1 gives corners 50 and -50, hence
  // x0 = -50 and width 100.
  float x0 = std::min(min.x, max.x), x1 = std::max(min.x, max.x);
  float y0 = std::min(min.y, max.y), y1 = std::max(min.y, max.y);
  return {worldPosition_.x + x0, worldPosition_.y + y0, x1 - x0, y1 - y0};
}

Vec2 Node::LocalToWorld(Vec2 local) const {
  UpdateWorld();
  return worldPosition_ + Mul(worldScale_, local);
}

Vec2 Node::WorldToLocal(Vec2 world) const {
  UpdateWorld();
  Vec2 d = world - worldPosition_;
  // An axis with zero scale has no inverse and yields 0 instead of a division by zero.
  return {worldScale_.x != 0 ? d.x / worldScale_.x : 0, worldScale_.y != 0 ? d.y / worldScale_.y : 0};
}

void Node::SetScreenRoot(float scale) {
  // Written as a negation so that NaN, which fails every comparison, also becomes 0.
  if (!(scale > 0)) scale = 0;
  if (scale == screenRootScale_) return;
  screenRootScale_ = scale;
  MarkTransformDirty();
}

}  // namespace platform
