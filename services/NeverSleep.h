#pragma once
// Sets the screen never to sleep while the app runs (a recorded flag on desktop).

#include "platform/scene/Component.h"

namespace solitaire {

class NeverSleep : public platform::Component {
 protected:
  void Awake() override;
};

}  // namespace solitaire
