/*
 * Works out the combined fade and input state of a node by walking its ancestors, and reports
 * visual changes to the world.
 */
#include "platform/ui/FadeGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/World.h"

namespace platform {

FadeGroup::State FadeGroup::StateOf(const Node& node) {
  State state;
  for (const Node* n = &node; n; n = n->Parent()) {
    bool stop = false;
    for (std::size_t i = 0; i < n->ComponentCount(); ++i) {
      auto* group = dynamic_cast<const FadeGroup*>(n->ComponentAt(i));
      if (!group || !group->Enabled()) continue;
      state.alpha *= group->alpha_;
      state.interactable = state.interactable && group->interactable_;
      state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts_;
      stop = stop || group->ignoreParents_;
    }
    // Tested after the whole node is read, so the group that stops the walk still counts: alpha
    // 0.5 under an ignoring group of 0.5 gives 0.25, whatever lies above.
    if (stop) break;
  }
  return state;
}

void FadeGroup::SetAlpha(float alpha) {
  // A value that is not finite becomes fully opaque.
  alpha = std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 1.0f;
  if (alpha == alpha_) return;
  alpha_ = alpha;
  GetWorld().MarkVisualChange();
}

void FadeGroup::SetIgnoreParentGroups(bool value) {
  if (value == ignoreParents_) return;
  ignoreParents_ = value;
  GetWorld().MarkVisualChange();
}

void FadeGroup::OnEnable() { GetWorld().MarkVisualChange(); }
void FadeGroup::OnDisable() { GetWorld().MarkVisualChange(); }

}  // namespace platform
