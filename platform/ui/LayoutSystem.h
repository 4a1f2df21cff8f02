#pragma once
// Runs the layout groups of a world: sizes bottom-up, then placement top-down. The app runs it
// once per frame before drawing and after a scene is built; code that must read positions set by
// a group in the same frame may run it itself.

#include <vector>

#include "platform/scene/Weak.h"

namespace platform {

class LayoutGroup;
class World;

class LayoutSystem {
 public:
  static void Run(World& world);

  // The groups enabled in a world (kept in the world; LayoutGroup registers itself).
  static void Register(LayoutGroup& group);
  static void Unregister(LayoutGroup& group);
};

}  // namespace platform
