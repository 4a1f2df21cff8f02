/*
 * Searches the trees depth first, from the last drawn root back, so the first hit is the top-most.
 * Visit hands the blocking state down by value, so a group affects its own subtree and not its
 * siblings.
 */
#include "platform/input/Raycaster.h"

#include "platform/input/RaycastTargets.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

Node* Visit(Node& node, Vec2 point, bool blocks) {
  if (!node.ActiveInHierarchy() || node.IsDestroying()) return nullptr;
  bool target = false;
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    Component* c = node.ComponentAt(i);
    if (!c->Enabled()) continue;
    if (auto* group = dynamic_cast<const IRaycastGroup*>(c)) {
      blocks = (group->IgnoreParentGroups() ? true : blocks) && group->BlocksRaycasts();
    } else if (auto* t = dynamic_cast<const IRaycastTarget*>(c)) {
      target = target || t->RaycastTarget();
    }
  }
  // Children are tried before the node's own rectangle, so a child lying outside its parent can
  // still be hit.
  for (std::size_t i = node.ChildCount(); i-- > 0;)
    if (Node* hit = Visit(*node.Child(i), point, blocks)) return hit;
  if (target && blocks && node.WorldRect().Contains(point)) return &node;
  return nullptr;
}

}  // namespace

Node* Raycaster::Raycast(const World& world, Vec2 point) {
  std::vector<Node*> roots = world.RootsInDrawOrder();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it)
    if (Node* hit = Visit(**it, point, true)) return hit;
  return nullptr;
}

}  // namespace platform
