#pragma once
// The listener every card's touch handler reports to: the stage view. Calls arrive in pointer order
// (press, then either a tap or a drag that begins, moves and ends).

#include "platform/core/Geometry.h"

namespace solitaire {

class CardItem;

class ICardItemActions {
 public:
  virtual ~ICardItemActions() = default;
  virtual void pressByCard(CardItem* targetCard) = 0;  // the pointer went down on the card
  virtual void clickByCard(CardItem* clicked) = 0;     // press and release with no drag between
  virtual void startDragCard(CardItem* clicked) = 0;   // the press became a drag
  virtual void dragCard(platform::Vec3 position) = 0;  // the pointer moved during the drag (screen)
  virtual void endDragCard(CardItem* clicked) = 0;     // the drag ended
};

}  // namespace solitaire
