#pragma once
// The glow a hint leaves around the card it showed and around that card's target: a soft halo just
// outside the card (drawn beneath its face, above the card under it), pulsing like a blink for
// SECONDS, then gone. Showing it again starts the time over; the next touch of the table removes it
// at once (HideAll, called where the blinking ends).

#include "platform/scene/Component.h"

namespace platform {
class Node;
}

namespace solitaire {

class HintGlow : public platform::Component {
 public:
  static constexpr const char* NODE_NAME = "HintGlow";
  static constexpr double SECONDS = 1.0;  // one blink: 0.5 s brighter, 0.5 s fainter

  // The glow around `card` (a card or pile holder object), made on its first use.
  static void Show(platform::Node& card);
  // Every glow of the world goes.
  static void HideAll(platform::App& app);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  double elapsed_ = 0;
};

}  // namespace solitaire
