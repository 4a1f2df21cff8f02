#pragma once
// The face of a card: one picture put together from the current face set (blank face, rank, suit
// signs, court figures) at the art's card size, made on first use and shared by every card object of
// the app that shows the same face; when the art is drawn again for a new screen size the shared face
// is composed again in place (ArtCatalogue::Derive). Without the appearance records (bare tests) the
// face stays a plain white block.

#include "platform/scene/Component.h"

namespace platform {
class Image;
}

namespace solitaire {

class CardImage : public platform::Component {
 public:
  // Draws suit 0..3 and 0-based rank 0..12 of the current face set (GameSettings.visualCardFacesSet);
  // a negative rank draws nothing.
  void SetCard(int suit, int rank);
  // Drops the shared faces (the face set changed).
  static void ForgetFaces();

 protected:
  void Awake() override;

 private:
  platform::Image* image = nullptr;
};

}  // namespace solitaire
