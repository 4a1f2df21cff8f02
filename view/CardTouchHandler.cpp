/*
 * Two flags gate the pointer events: a press sets pressedIn, which lets the release count as a
 * click, and a begun drag sets dragging, which lets the later moves and the end through. A refused
 * press sets neither.
 */
#include "view/CardTouchHandler.h"

#include "view/CardItem.h"
#include "view/CardShakerAnim.h"
#include "view/ICardItemActions.h"
#include "view/TableSound.h"

namespace solitaire {

bool CardTouchHandler::CoveredWasteCard() {
  // The chain's first card is the pile's holder, and a childCard means that another card lies on
  // this one.
  if (!targetCard || targetCard->FirstCard()->Id != -300 || !targetCard->childCard) return false;
  if (targetCard->Shaker()) targetCard->Shaker()->Shake();
  return true;
}

void CardTouchHandler::OnPointerDown(const platform::PointerEvent&) {
  if (!targetCard || !view || CoveredWasteCard()) return;
  view->pressByCard(targetCard);
  pressedIn = true;
  TableSound::TouchCard(GetApp());
}

void CardTouchHandler::OnPointerUp(const platform::PointerEvent&) {
  if (!pressedIn) return;
  pressedIn = false;
  if (targetCard && view) view->clickByCard(targetCard);
}

void CardTouchHandler::OnBeginDrag(const platform::PointerEvent&) {
  if (!targetCard || !view || CoveredWasteCard()) return;
  // Cleared before the draggable test, so a drag on a fixed card does not end as a click either.
  pressedIn = false;
  if (!draggable) return;
  dragging = true;
  view->startDragCard(targetCard);
}

void CardTouchHandler::OnDrag(const platform::PointerEvent& event) {
  if (draggable && dragging && view) view->dragCard({event.position.x, event.position.y, 0});
}

void CardTouchHandler::OnEndDrag(const platform::PointerEvent&) {
  if (!draggable || !dragging) return;
  dragging = false;
  if (view) view->endDragCard(targetCard);
}

}  // namespace solitaire
