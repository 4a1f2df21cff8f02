#pragma once
// The win effect window: when shown it clears the saved interrupted game and plays its burst; 4 s
// later it closes itself (as the top window), which runs the callback given to ShowWin.

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "widgets/ParticleBurst.h"

namespace solitaire {

class ParticleBurst;

class WinWindowsScreen : public platform::Component {
 public:
  static constexpr float SHOW_SECONDS = 4.0f;

  void SetEffect(ParticleBurst* winEffect) { winEffect_ = winEffect; }
  bool IsAnimating() const { return isAnimating_; }
  float Timer() const { return timer_; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  platform::Weak<ParticleBurst> winEffect_;
  bool isAnimating_ = false;
  float timer_ = 0;
};

}  // namespace solitaire
