/*
 * Keeps a list of enabled layout groups in each world and lays them out in two passes ordered by
 * depth in the node tree.
 */
#include "platform/ui/LayoutSystem.h"

#include <algorithm>

#include "platform/scene/World.h"
#include "platform/ui/LayoutGroup.h"

namespace platform {
namespace {

struct LayoutRegistry {
  std::vector<LayoutGroup*> groups;
};

int Depth(const Node& node) {
  int depth = 0;
  for (const Node* n = node.Parent(); n; n = n->Parent()) ++depth;
  return depth;
}

}  // namespace

void LayoutSystem::Register(LayoutGroup& group) {
  auto& list = group.GetWorld().Extension<LayoutRegistry>().groups;
  // Registering twice has no effect, so a group is measured and placed once per run.
  if (std::find(list.begin(), list.end(), &group) == list.end()) list.push_back(&group);
}

void LayoutSystem::Unregister(LayoutGroup& group) {
  auto& list = group.GetWorld().Extension<LayoutRegistry>().groups;
  list.erase(std::remove(list.begin(), list.end(), &group), list.end());
}

void LayoutSystem::Run(World& world) {
  auto& registered = world.Extension<LayoutRegistry>().groups;
  if (registered.empty()) return;
  std::vector<std::pair<int, LayoutGroup*>> groups;
  for (LayoutGroup* g : registered)
    if (g->IsActiveAndEnabled()) groups.emplace_back(Depth(g->GetNode()), g);
  // Deepest first, since an outer group reads the sizes its inner groups have just computed.
  // Placement walks the same list backwards, because an inner group divides the size its outer
  // group gives it. Groups of equal depth keep their registration order.
  std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (auto& [depth, group] : groups) group->ComputeSizes();                       // innermost first
  for (auto it = groups.rbegin(); it != groups.rend(); ++it) it->second->Apply();  // outermost first
}

}  // namespace platform
