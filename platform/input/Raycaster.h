#pragma once
// Finds what the pointer is over: the top-most node with a raycast target that takes input (an
// image: enabled, raycastTarget set, on an active node not being destroyed) whose screen rectangle
// contains the point. Raycast groups that do not block raycasts (fade groups) make the targets below
// them transparent to the pointer (RaycastTargets.h). Top-most is
// the reverse of draw order: later roots (by sorting order), later siblings, children over parents.

#include "platform/core/Geometry.h"

namespace platform {

class Node;
class World;

class Raycaster {
 public:
  // The node of the image hit, or nullptr.
  static Node* Raycast(const World& world, Vec2 point);
};

}  // namespace platform
