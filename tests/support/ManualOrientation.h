#pragma once
// An orientation source a test applies by hand, the way the game's handler announces an apply.

#include <functional>
#include <utility>

#include "platform/device/OrientationSource.h"

namespace testsupport {

class ManualOrientation : public platform::IOrientationSource {
 public:
  bool vertical = true;
  platform::OrientationEvent<bool> changed;
  bool IsVerticalNow() const override { return vertical; }
  platform::OrientationListener SubscribeVertical(std::function<void(bool)> listener) override {
    return changed.Subscribe(std::move(listener));
  }
  void Apply(bool vert) {
    vertical = vert;
    changed.Fire(vert);
  }
};

}  // namespace testsupport
