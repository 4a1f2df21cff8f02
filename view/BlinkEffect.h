#pragma once
// A pulsing picture: from start on, its alpha runs between 0 and 1 and back, speed_magic_number per
// second each way (0.5 s with the default 2), in the picture's own colour.

#include "platform/core/Geometry.h"
#include "view/SimpleEffectAbstract.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace solitaire {

class BlinkEffect : public SimpleEffectAbstract {
 public:
  void start() override;

  platform::Image* sprite = nullptr;  // null  the picture (its node's own when not set)
  platform::Color spriteColor{};      //       its colour when the blink started
  float alpha = 0.2f;                 // 0.2   current alpha
  int fade_direction = 1;             // 1     +1 brighter, -1 fainter
  float speed_magic_number = 2;       // 2     alpha change per second

 protected:
  void Update() override;

 private:
  void Step(float dt);
  bool running = false;
};

// The same pulse over a text, from the moment its node is shown (1 s each way).
class BlinkTextEffect : public platform::Component {
 public:
  platform::Text* text = nullptr;  // null  the text (its node's own when not set)
  platform::Color textColor{};     //       its colour
  float alpha = 1;                 // 1     current alpha
  int fade_direction = 1;          // 1     +1 brighter, -1 fainter
  float speed_magic_number = 1;    // 1     alpha change per second

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace solitaire
