#pragma once
// The stock and the waste: draws one card at a time from the stock's top onto the waste's top (face
// up) and back, turns the waste over into the stock and back, fans the waste's top three cards to the
// right, lets only the waste's top card take touches, shows whether the stock can be turned over, and
// reports presses on the stock. It sits on the stock holder's node.

#include "platform/core/Bitmap.h"
#include "platform/input/PointerEvents.h"
#include "platform/scene/Component.h"

namespace platform {
class Image;
}

namespace solitaire {

class CardItem;
class ICardActions;

class CardItemsDeck : public platform::Component, public platform::IPointerDownHandler {
 public:
  static constexpr float FAN_STEP = 75;  // waste fan step, local units

  // The scene's stock view, or null.
  static CardItemsDeck* instance();

  // Sets the stock holder / the waste holder up under `containerId` and returns it.
  CardItem* initDeck(int containerId);
  CardItem* initDeckFaceUp(int containerId);
  // One card from the stock's top to the waste's top (`direction_forward`) or back; returns its id
  // (the holder's id when there was none to move).
  int ShiftDeck(bool direction_forward);
  // The waste turned over into the stock (`forward`) or back.
  void TurnDeck(bool forward);
  // Every card on `CardFrom`, top first, moved onto `cardTo`'s pile with the face state `openCard`.
  void MoveDeckCard(CardItem* CardFrom, CardItem* cardTo, bool openCard);
  // Fans the waste: the top three cards 75 units apart, the rest stacked; then enableOnlyLast.
  void updateDeckOffsets(bool anim);
  // Only the waste's top card takes touches; stock cards take none (presses go to the stock).
  void enableOnlyLast();
  // The stock's picture: can be turned over (`b`) or locked.
  void SetDeckImage(bool b);
  bool DeckImageRefresh() const { return refreshShown_; }

  // A tap on the stock: draws (one or three, as set) while it holds face-down cards, else asks for
  // the waste to be turned over. The Space key's draw comes here too.
  void Tap();
  void OnPointerDown(const platform::PointerEvent& event) override;

  platform::Image* image = nullptr;         // the stock's base picture
  platform::SpriteRef sprire_refresh;       // shown when the stock can be turned over
  platform::SpriteRef sprire_lock;          // shown when it cannot
  ICardActions* manager = nullptr;          // the game controller
  CardItem* deckHiddenContainer = nullptr;  // the stock holder
  CardItem* deckOpenedContainer = nullptr;  // the waste holder (-300)

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool refreshShown_ = true;
};

}  // namespace solitaire
