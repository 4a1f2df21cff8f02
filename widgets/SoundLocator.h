#pragma once
// Keeps the sound system in place: when its node first becomes active it moves to the origin of the
// screen and is kept across scene loads, so the player survives every screen change.

#include "platform/scene/Component.h"

namespace solitaire {

class SoundLocator : public platform::Component {
 protected:
  // Done on the node's first activation rather than at Start, so that a scene load in the same frame
  // cannot remove a player that was just built.
  void Awake() override;
};

}  // namespace solitaire
