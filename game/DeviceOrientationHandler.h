#pragma once
// The one source of the portrait/landscape flag. For now it follows the window's proportions
// (portrait when higher than wide), checked every frame; on a change it tells its listeners (the
// table's layout, the HUD). The orientation setting and the screen lock come with the orientation
// layouts.

#include <functional>
#include <vector>

#include "platform/scene/Component.h"

namespace solitaire {

class DeviceOrientationHandler : public platform::Component {
 public:
  // The scene's handler, or null.
  static DeviceOrientationHandler* instance();
  // The flag of the scene's handler; the screen's shape when there is none.
  static bool IsVertical();

  bool isVertical = true;  // true  portrait
  // Called with the new flag after every change.
  void AddListener(std::function<void(bool)> listener) { listeners.push_back(std::move(listener)); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::vector<std::function<void(bool)>> listeners;
};

}  // namespace solitaire
