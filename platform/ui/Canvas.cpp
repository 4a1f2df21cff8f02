/*
 * Pushes the canvas scale and sorting order onto the node, on waking, on enabling and whenever the
 * world's screen listener fires.
 */
#include "platform/ui/Canvas.h"

#include "platform/scene/World.h"
#include "platform/ui/CanvasScaler.h"

namespace platform {

void Canvas::SetSortingOrder(int order) {
  sortingOrder_ = order;
  GetNode().SetSortingOrder(order);
}

void Canvas::Refresh() {
  Node& node = GetNode();
  // The search starts at the parent, so this canvas cannot find itself and take itself for nested.
  bool nested = node.Parent() && node.Parent()->GetComponentInParent<Canvas>();
  const CanvasScaler* scaler = node.GetComponent<CanvasScaler>();
  scale_ = scaler && scaler->Enabled() ? scaler->ComputeScale(GetWorld().ScreenSize()) : 1.0f;
  node.SetScreenRoot(nested ? 0.0f : scale_);
  node.SetSortingOrder(sortingOrder_);
}

void Canvas::Awake() { Refresh(); }

void Canvas::OnEnable() {
  // Handle 0 means not registered, so OnDisable resets it.
  if (!listener_) listener_ = GetWorld().AddScreenListener([this] { Refresh(); });
  Refresh();
}

void Canvas::OnDisable() {
  GetWorld().RemoveScreenListener(listener_);
  listener_ = 0;
}

void Canvas::OnDestroy() { GetNode().SetScreenRoot(0); }

}  // namespace platform
