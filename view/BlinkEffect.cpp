/*
 * Both effects pass their alpha and direction to Pulse each frame, then write the alpha back with
 * the stored red, green and blue of the picture or text.
 */
#include "view/BlinkEffect.h"

#include "platform/app/App.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace solitaire {
namespace {

// One step of the pulse: the direction turns at the ends, then the alpha moves on.
void Pulse(float& alpha, int& direction, float speed, float dt) {
  // The turn is tested before the move, so alpha can pass an end by one step: 0.95 at speed 2 and
  // 0.05 s becomes 1.05, and the next call returns it to 0.95.
  if (alpha >= 1) direction = -1;
  if (alpha <= 0) direction = 1;
  alpha += speed * dt * static_cast<float>(direction);
}

}  // namespace

void SimpleEffectAbstract::start() { GetNode().SetActive(true); }

void SimpleEffectAbstract::stop() { GetNode().SetActive(false); }

void BlinkEffect::start() {
  if (!sprite) {
    sprite = GetNode().GetComponent<platform::Image>();
    if (sprite) spriteColor = sprite->GetColor();
  }
  alpha = 0.2f;
  running = true;
  // A step of no time draws the starting alpha before the node is shown.
  Step(0);
  SimpleEffectAbstract::start();
}

void BlinkEffect::Step(float dt) {
  Pulse(alpha, fade_direction, speed_magic_number, dt);
  if (sprite) sprite->SetColor({spriteColor.r, spriteColor.g, spriteColor.b, alpha});
}

void BlinkEffect::Update() {
  if (running) Step(GetApp().GetTime().DeltaTime());
}

void BlinkTextEffect::OnEnable() {
  if (!text) {
    text = GetNode().GetComponent<platform::Text>();
    if (text) textColor = text->GetColor();
  }
  alpha = 1;
}

void BlinkTextEffect::Update() {
  if (!text) return;
  Pulse(alpha, fade_direction, speed_magic_number, GetApp().GetTime().DeltaTime());
  text->SetColor({textColor.r, textColor.g, textColor.b, alpha});
}

}  // namespace solitaire
