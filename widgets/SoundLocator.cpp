/*
 * Pins its node to the world origin and keeps it across scenes.
 */
#include "widgets/SoundLocator.h"

namespace solitaire {

void SoundLocator::Awake() {
  platform::Node& node = GetNode();
  node.SetWorldPosition({0, 0});
  node.KeepAcrossScenes();
}

}  // namespace solitaire
