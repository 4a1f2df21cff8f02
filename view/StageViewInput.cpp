// The stage view's input from cards and its lookups (see SolitaireStageViewHelperClass.h).
#include <algorithm>
#include <stdexcept>

#include "platform/app/App.h"
#include "settings/GameSettings.h"
#include "view/CardItem.h"
#include "view/CardItemsDeck.h"
#include "view/CardMove.h"
#include "view/CardShakerAnim.h"
#include "view/ICardActions.h"
#include "view/PileLook.h"
#include "view/SolitaireStageViewHelperClass.h"

namespace solitaire {

// [SECTION] input ----------------------------------------------------------------------------------

void SolitaireStageViewHelperClass::pressByCard(CardItem* targetCard) {
  // Presses are dropped while a deal or resume is being laid out, before the controller hears of
  // them.
  if (IsBusy() || !targetCard) return;
  if (manager) manager->OnClickAnywhere();
  // The whole pile is brought in front of its siblings, not just the pressed card, so a card
  // leaving it is not hidden by a neighbouring pile.
  if (targetCard->rootCard) targetCard->rootCard->GetNode().SetAsLastSibling();
}

void SolitaireStageViewHelperClass::pressByDeck() {
  if (IsBusy()) return;
  if (manager) manager->OnClickAnywhere();
}

void SolitaireStageViewHelperClass::clickByCard(CardItem* clicked) {
  // Face-down cards and cards without a parent cannot be clicked, and neither can anything while
  // another card is being dragged.
  if (IsBusy() || !clicked || !clicked->isOppened || !clicked->parentCard || IsDragging()) return;
  GameSettings::Instance(GetApp()).isSolutionMode = false;
  // Cleared before the controller is called, so the commit of the move it may make already
  // re-spaces the piles and saves.
  isNewGame = false;
  if (manager) manager->OnClickCard(clicked->Id, clicked->parentCard->Id);
}

void SolitaireStageViewHelperClass::startDragCard(CardItem* clicked) {
  if (IsBusy() || !clicked || !clicked->isOppened || !clicked->parentCard || IsDragging()) return;
  isNewGame = false;
  GameSettings::Instance(GetApp()).isSolutionMode = false;
  // Clicks on this card stay off for the length of the drag; endDragCard turns them on again.
  clicked->setAllowClick(false);
  if (clicked->Shaker()) clicked->Shaker()->StopShake(true);
  if (clicked->rootCard) clicked->rootCard->GetNode().SetAsLastSibling();
  lastParent = clicked->parentCard;
  // This reference is what makes IsDragging() true, so from here a second touch can start neither
  // a drag nor a click.
  clickedLast = clicked;
  PileLook::Lift(*clicked);
  // Paired with the BlockPartial(false) in endDragCard.
  host->BlockPartial(true);
}

void SolitaireStageViewHelperClass::dragCard(platform::Vec3 position) {
  CardItem* card = clickedLast.Get();
  if (!card) return;
  // The mover is switched to drag mode on the first drag event, and again only if its move type
  // has changed since. Other events just shift the touch point, dropping the z coordinate.
  if (card->Mover() && card->Mover()->GetMoveType() != CardMove::MoveType::Drag) card->Mover()->MoveDragCard(true);
  if (touchPoint) touchPoint->SetWorldPosition({position.x, position.y});
}

void SolitaireStageViewHelperClass::endDragCard(CardItem*) {
  // The argument is ignored: the card remembered by startDragCard is the one dropped, and without
  // a drag nothing happens.
  CardItem* card = clickedLast.Get();
  if (!card) return;
  // Released before the drop is handled, so IsDragging() is already false while the controller
  // moves cards.
  clickedLast.Reset();
  PileLook::Drop(*this);
  card->setAllowClick(true);
  if (card->Mover()) card->Mover()->MoveDragCard(false);
  host->BlockPartial(false);
  if (deckContainer) deckContainer->enableOnlyLast();
  // What the card lies on now: an undo during the drag may have moved its pile.
  CardItem* parent = card->parentCard;
  if (!parent) return;
  std::vector<int> candidates = getNearestCards(card);
  if (manager) {
    // The controller gets the current parent along with the candidates, nearest first. An empty
    // list is passed on too, so it also learns of drops near no pile.
    manager->OnDropCard(card->Id, parent->Id, candidates, card);
  } else {
    // With no controller wired, the card goes straight back onto its parent.
    MoveCard(card, parent, false, nullptr);
  }
}

std::vector<int> SolitaireStageViewHelperClass::getNearestCards(CardItem* card) const {
  std::vector<std::pair<float, int>> near;
  if (!card) return {};
  // A card without a root link falls back to the first card of its chain, so its own pile can
  // still be ruled out.
  int ownRoot = card->rootCard ? card->rootCard->Id : card->FirstCard()->Id;
  platform::Vec2 at = card->GetNode().WorldPosition();
  auto consider = [&](CardItem* holder) {
    if (!holder || holder->Id == ownRoot) return;
    CardItem* top = holder->getChildestCard();
    // Distance is measured to the pile's top card, not its holder, so a long column is reached at
    // its lower end. With a radius of 90, tops at 85 and 60 are kept and returned as 60, 85; one
    // at exactly 90 is not.
    float distance = platform::Distance(top->GetNode().WorldPosition(), at);
    if (distance < maxRadiusToAttach) near.emplace_back(distance, top->Id);
  };
  for (CardItem* holder : foundationStacks) consider(holder);
  for (CardItem* holder : tableuStacks) consider(holder);
  // The stable sort keeps the order of the loops above on equal distances, so a foundation comes
  // before a tableau pile.
  std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> ids;
  for (const auto& entry : near) ids.push_back(entry.second);
  return ids;
}

// [SECTION] lookups ---------------------------------------------------------------------------------

CardItem* SolitaireStageViewHelperClass::FindCardItem(int id) const {
  // A miss gives null, for callers that can cope with it; getCardById builds on this and throws
  // instead.
  auto found = cardsOnStage.find(id);
  return found == cardsOnStage.end() ? nullptr : found->second;
}

CardItem* SolitaireStageViewHelperClass::getCardById(int id) const {
  CardItem* card = FindCardItem(id);
  if (!card) throw std::logic_error("Can't find card with id " + std::to_string(id));
  return card;
}

bool SolitaireStageViewHelperClass::CardInFlight(CardItem* card) const {
  // Something without a mover is reported as resting at once, whatever it lies on.
  if (!card || !card->Mover()) return false;
  // Cards travel with the card beneath them, so the walk goes down the parents: a five lying on a
  // moving six is in flight too.
  for (CardItem* c = card; c; c = c->parentCard)
    if (c->Mover() && c->Mover()->IsMoving()) return true;
  return false;
}

bool SolitaireStageViewHelperClass::AnyCardAnimating() const {
  for (const auto& [id, card] : cardsOnStage) {
    // Holders are passed over; only cards can keep the table animating.
    if (card->isRoot) continue;
    if ((card->Mover() && card->Mover()->IsMoving()) || card->Flipping() ||
        (card->Shaker() && card->Shaker()->IsShaking()))
      return true;
  }
  return false;
}

}  // namespace solitaire
