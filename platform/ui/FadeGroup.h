#pragma once
// Fades and switches off input for a whole subtree. Groups nest: the alphas of all enabled groups
// from a node up multiply, and interaction and raycast blocking hold only if every group allows
// them, up to and including a group that ignores the groups above it.

#include "platform/input/RaycastTargets.h"
#include "platform/scene/Component.h"

namespace platform {

class FadeGroup : public Component, public IRaycastGroup {
 public:
  // The combined effect of the groups over one node.
  struct State {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static State StateOf(const Node& node);

  float Alpha() const { return alpha_; }
  // Clamped to 0..1.
  void SetAlpha(float alpha);
  // False makes buttons below unusable (they still catch the pointer).
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  // False lets the pointer pass through the images below as if they were not there.
  bool BlocksRaycasts() const override { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
  bool IgnoreParentGroups() const override { return ignoreParents_; }
  void SetIgnoreParentGroups(bool value);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParents_ = false;
};

}  // namespace platform
