/*
 * Keeps the stock and the waste as two chains of cards, each hanging from a holder card, and moves
 * cards between them through the stage view. For each move a card is cut from its parent, turned
 * to the face its new pile needs, then handed to MoveCard. A tap only reports to the game
 * controller, which decides what is drawn or turned over. updateDeckOffsets lays out the waste's
 * fan and ends in enableOnlyLast, so positions and touches are refreshed together.
 */
#include "view/CardItemsDeck.h"

#include "platform/app/App.h"
#include "platform/ui/Image.h"
#include "settings/GameSettings.h"
#include "view/CardItem.h"
#include "view/CardMove.h"
#include "view/ICardActions.h"
#include "view/SolitaireStageViewHelperClass.h"

namespace solitaire {

CardItemsDeck* CardItemsDeck::instance() {
  platform::App* app = platform::App::Current();
  return app ? app->Instances().Find<CardItemsDeck>() : nullptr;
}

void CardItemsDeck::Awake() {
  if (!GetApp().Instances().Claim(this)) Destroy();
  if (!image) image = GetNode().GetComponent<platform::Image>();
}

void CardItemsDeck::OnDestroy() { GetApp().Instances().Release(this); }

CardItem* CardItemsDeck::initDeck(int containerId) {
  if (deckHiddenContainer) deckHiddenContainer->initCard(containerId, false, -1, -1);
  return deckHiddenContainer;
}

CardItem* CardItemsDeck::initDeckFaceUp(int containerId) {
  if (deckOpenedContainer) deckOpenedContainer->initCard(containerId, false, -1, -1);
  return deckOpenedContainer;
}

// An empty pile yields its holder, whose isRoot skips the move while its id is still returned; 0
// means that the view or a holder is missing.
int CardItemsDeck::ShiftDeck(bool direction_forward) {
  auto* view = SolitaireStageViewHelperClass::instance();
  if (!view || !deckHiddenContainer || !deckOpenedContainer) return 0;
  CardItem* from = (direction_forward ? deckHiddenContainer : deckOpenedContainer)->getChildestCard();
  CardItem* to = (direction_forward ? deckOpenedContainer : deckHiddenContainer)->getChildestCard();
  if (from->parentCard) from->parentCard->childCardNull();
  if (!from->isRoot) {
    from->openCard(direction_forward);
    view->MoveCard(from, to, true, nullptr);
  }
  return from->Id;
}

void CardItemsDeck::TurnDeck(bool forward) {
  if (forward) {
    MoveDeckCard(deckOpenedContainer, deckHiddenContainer, false);
  } else {
    MoveDeckCard(deckHiddenContainer, deckOpenedContainer, true);
    updateDeckOffsets(false);
  }
}

// Walking from the top down reverses the pile: a waste of A, B, C with C on top lands as C, B, A,
// so A tops the stock and is the next card drawn. Each moved card becomes the target of the one
// after it.
void CardItemsDeck::MoveDeckCard(CardItem* CardFrom, CardItem* cardTo, bool openCard) {
  auto* view = SolitaireStageViewHelperClass::instance();
  if (!view || !CardFrom || !cardTo) return;
  std::vector<CardItem*> cards = CardFrom->getChildCardsList();
  CardItem* target = cardTo->getChildestCard();
  for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
    CardItem* card = *it;
    if (card->parentCard) card->parentCard->childCardNull();
    card->openCard(openCard);
    view->MoveCard(card, target, true, nullptr);
    target = card;
  }
}

void CardItemsDeck::updateDeckOffsets(bool anim) {
  auto* view = SolitaireStageViewHelperClass::instance();
  if (!view || !deckOpenedContainer) return;
  std::vector<CardItem*> waste = deckOpenedContainer->getChildCardsList();
  for (std::size_t i = 0; i < waste.size(); ++i) {
    // The number of cards lying on this one. With five cards the counts are 4, 3, 2, 1, 0, so the
    // last three get the 75 step and the first two get none.
    std::size_t above = waste.size() - 1 - i;
    waste[i]->offsetForAllChildsOpened = above > 2 ? platform::Vec2{0, 0} : platform::Vec2{FAN_STEP, 0};
  }
  for (CardItem* card : waste) view->updateOffset(card, anim);
  enableOnlyLast();
}

void CardItemsDeck::enableOnlyLast() {
  if (deckOpenedContainer) {
    std::vector<CardItem*> waste = deckOpenedContainer->getChildCardsList();
    // All are switched off first, so a card that has just been covered loses its touches.
    for (CardItem* card : waste) card->setAllowClick(false);
    // A top card still travelling to the waste takes touches when it lands (its move restores them).
    if (!waste.empty() && !(waste.back()->Mover() && waste.back()->Mover()->IsMoving()))
      waste.back()->setAllowClick(true);
  }
  if (deckHiddenContainer)
    for (CardItem* card : deckHiddenContainer->getChildCardsList()) card->setAllowClick(false);
}

void CardItemsDeck::SetDeckImage(bool b) {
  // Stored even without an image, so PileLook::Apply can show the same state again once it has set
  // the pictures.
  refreshShown_ = b;
  if (image) {
    // The pictures carry their own faintness; without them (no art) a tinted block tells the two apart.
    if (platform::SpriteRef sprite = b ? sprire_refresh : sprire_lock) {
      image->SetSprite(sprite);
      image->SetColor({1, 1, 1, 1});
    } else {
      image->SetColor(b ? platform::Color{1, 1, 1, 0.35f} : platform::Color{0.4f, 0.1f, 0.1f, 0.35f});
    }
  }
}

void CardItemsDeck::OnPointerDown(const platform::PointerEvent&) { Tap(); }

void CardItemsDeck::Tap() {
  auto* view = SolitaireStageViewHelperClass::instance();
  if (view) view->pressByDeck();
  if (!manager || !deckHiddenContainer) return;
  if (deckHiddenContainer->hasChildCard()) {
    manager->OnClickDeck();
    // Asked again after the draw: with this setting, a draw that empties the stock shows the lock.
    if (GameSettings::Instance(GetApp()).isCumulativeVegasSet && !deckHiddenContainer->hasChildCard())
      SetDeckImage(false);
  } else {
    manager->OnTurnDeck();
  }
}

}  // namespace solitaire
