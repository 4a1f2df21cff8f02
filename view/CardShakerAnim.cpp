#include "view/CardShakerAnim.h"

#include <cmath>

#include "platform/app/App.h"

namespace solitaire {

void CardShakerAnim::Shake() {
  if (shake) {
    GetNode().SetLocalPosition(originOffset);
  } else {
    originOffset = GetNode().LocalPosition();
  }
  shake = true;
  // Started by a timer (the idle hint) while the window sleeps: its first swing needs a frame.
  GetApp().GetTime().WakeWithinUs(0);
}

void CardShakerAnim::StopShake(bool restore) {
  if (shake && restore) GetNode().SetLocalPosition(originOffset);
  shake = false;
  timer = 0;
}

void CardShakerAnim::Update() {
  if (!shake) return;
  float clock = static_cast<float>(GetApp().GetTime().TimeSeconds());
  GetNode().SetLocalPosition({originOffset.x + amount * std::sin(clock * speed), originOffset.y});
  timer += GetApp().GetTime().DeltaTime();
  if (timer > time) {
    shake = false;
    timer = 0;
    GetNode().SetLocalPosition(originOffset);
  }
}

}  // namespace solitaire
