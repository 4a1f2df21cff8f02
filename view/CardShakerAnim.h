#pragma once
// The shake of a refused card: for `time` seconds the card swings sideways about where it lay
// (x + amount × sin(clock × speed)), then it is put back exactly there.

#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"

namespace solitaire {

class CardShakerAnim : public platform::Component {
 public:
  // Starts (or restarts, from the remembered place) the shake.
  void Shake();
  // Ends a shake at once, the card back at its remembered place (or left where it is: `restore` false).
  void StopShake(bool restore);
  bool IsShaking() const { return shake; }

  platform::Vec2 originOffset{};  // (0,0)  local position the shake swings about
  bool shake = false;             // false  a shake is running
  float time = 0.15f;             // 0.15   length of a shake, seconds
  float speed = 50;               // 50     angular speed of the swing
  float amount = 20;              // 20     swing amplitude, local units
  float timer = 0;                // 0      seconds into the shake

 protected:
  void Update() override;
};

}  // namespace solitaire
