#pragma once
// The burst a card shows when it reaches a foundation: the card-found sound and a short burst of
// particles tinted by the card's suit (a few dozen, about 0.6 s). Nothing when effects are off.

#include <array>

#include "platform/core/Bitmap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace platform {
class Node;
}

namespace solitaire {

class ParticleBurst;

class SaluteAnimator : public platform::Component {
 public:
  // Adds the burst's node under `card` (centred on it) and the animator to `card`; the pictures
  // come from the art ("salute/<suit>") when the app has it.
  static SaluteAnimator& AddTo(platform::Node& card);

  void SetParts(ParticleBurst* suitParticle, std::array<platform::SpriteRef, 4> suitTextures);
  // Plays the burst for suit 0..3 (diamonds, hearts, clubs, spades); other suits are ignored.
  void Show(int suit);
  ParticleBurst* Particle() const { return suitParticle_.Get(); }

 private:
  platform::Weak<ParticleBurst> suitParticle_;
  std::array<platform::SpriteRef, 4> suitTextures_;
};

}  // namespace solitaire
