#include "platform/input/Raycaster.h"

#include "platform/scene/World.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"

namespace platform {
namespace {

Node* Visit(Node& node, Vec2 point, bool blocks) {
  if (!node.ActiveInHierarchy() || node.IsDestroying()) return nullptr;
  const Image* image = nullptr;
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    Component* c = node.ComponentAt(i);
    if (!c->Enabled()) continue;
    if (auto* group = dynamic_cast<FadeGroup*>(c)) {
      blocks = (group->IgnoreParentGroups() ? true : blocks) && group->BlocksRaycasts();
    } else if (auto* img = dynamic_cast<Image*>(c)) {
      if (img->RaycastTarget() && !image) image = img;
    }
  }
  for (std::size_t i = node.ChildCount(); i-- > 0;)
    if (Node* hit = Visit(*node.Child(i), point, blocks)) return hit;
  if (image && blocks && node.WorldRect().Contains(point)) return &node;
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
