#pragma once
// What the raycast asks of the components on a node (see Raycaster): whether one is a target the
// pointer can hit, and whether one is a group that lets the pointer pass through its subtree. The
// widgets implement them (an image is a target, a fade group a group), so input needs no widget.

namespace platform {

struct IRaycastTarget {
  virtual ~IRaycastTarget() = default;
  // Whether the pointer's raycast can hit this component's node now.
  virtual bool RaycastTarget() const = 0;
};

struct IRaycastGroup {
  virtual ~IRaycastGroup() = default;
  // False lets the pointer pass through the targets below as if they were not there.
  virtual bool BlocksRaycasts() const = 0;
  // True: the groups above this one have no say below it.
  virtual bool IgnoreParentGroups() const = 0;
};

}  // namespace platform
