#pragma once
// The touch handler of a card: turns the pointer's press, release and drag into the stage view's
// pressByCard / clickByCard / startDragCard / dragCard / endDragCard. A tap is a press and a release
// with no drag between them. A covered waste card only shakes.

#include "platform/input/PointerEvents.h"
#include "platform/scene/Component.h"

namespace solitaire {

class CardItem;
class ICardItemActions;

class CardTouchHandler : public platform::Component,
                         public platform::IPointerDownHandler,
                         public platform::IPointerUpHandler,
                         public platform::IBeginDragHandler,
                         public platform::IDragHandler,
                         public platform::IEndDragHandler {
 public:
  void OnPointerDown(const platform::PointerEvent& event) override;
  void OnPointerUp(const platform::PointerEvent& event) override;
  void OnBeginDrag(const platform::PointerEvent& event) override;
  void OnDrag(const platform::PointerEvent& event) override;
  void OnEndDrag(const platform::PointerEvent& event) override;

  bool draggable = true;             // true   drags are reported
  CardItem* targetCard = nullptr;    // null   the card
  ICardItemActions* view = nullptr;  // null   the stage view
  bool pressedIn = false;            // false  pressed and not yet dragged

 private:
  // A covered waste card: shakes and swallows the event.
  bool CoveredWasteCard();
  bool dragging = false;
};

}  // namespace solitaire
