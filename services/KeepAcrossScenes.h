#pragma once
// Keeps its object (the whole root it belongs to) alive across scene loads.

#include "platform/scene/Component.h"

namespace solitaire {

class KeepAcrossScenes : public platform::Component {
 protected:
  void Awake() override { GetNode().KeepAcrossScenes(); }
};

}  // namespace solitaire
