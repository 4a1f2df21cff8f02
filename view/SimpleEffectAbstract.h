#pragma once
// A visual effect on a card: start shows the effect's node, stop hides it. The table starts none of
// them yet; the card objects carry them for the highlight and the blink.

#include "platform/scene/Component.h"

namespace solitaire {

class SimpleEffectAbstract : public platform::Component {
 public:
  virtual void start();  // shows the effect's node
  virtual void stop();   // hides it
};

// The highlight: the plain effect.
class HightlightEffect : public SimpleEffectAbstract {};

}  // namespace solitaire
