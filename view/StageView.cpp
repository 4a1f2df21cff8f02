/*
 * Translates id-based commands into calls on card objects and answers the rules' questions by
 * following the links between those objects at the moment of the call. No copy of the table is
 * held here, so an answer reflects whatever the view has attached so far. Commands that need a
 * card mostly look it up with getCardById, which throws on an unknown id, while the queries use
 * FindCardItem and report a miss through their result. The view must be wired before commands
 * arrive; the queries also accept a null view.
 */
#include "view/StageView.h"

#include "platform/app/App.h"
#include "view/CardItem.h"
#include "view/CardItemsDeck.h"
#include "view/SolitaireStageViewHelperClass.h"

namespace solitaire {

bool StageView::Ready() const { return host->LoadSuccess(); }

StageView* StageView::instance() {
  platform::App* app = platform::App::Current();
  return app ? app->Instances().Find<StageView>() : nullptr;
}

void StageView::Awake() {
  // Only one adapter may hold the instance slot; one that fails to claim it destroys itself.
  if (!GetApp().Instances().Claim(this)) Destroy();
}

void StageView::OnDestroy() { GetApp().Instances().Release(this); }

void StageView::Init(int null_card, int deck_stack_holder, const std::array<int, 4>& foundation_stack_holder,
                     const std::array<int, 7>& tableau_stack_holder, const CardList& startingCards,
                     const DealContract& dealContract) {
  view->Init(null_card, deck_stack_holder, foundation_stack_holder, tableau_stack_holder, startingCards, dealContract);
}

void StageView::Restart(const std::vector<int>& list, std::function<void()> callback) {
  view->Reset(list, std::move(callback));
}

void StageView::MoveCard(int id, int destination_id, bool animation, bool move_back_to_parent) {
  // Both ids are resolved before anything moves, so an unknown id throws with the table unchanged.
  CardItem* card = view->getCardById(id);
  CardItem* destination = view->getCardById(destination_id);
  if (move_back_to_parent) {
    // A hint ignores the animation flag, because ShowMoveHint takes no such choice.
    view->ShowMoveHint(card, destination);
  } else {
    view->MoveCard(card, destination, animation, nullptr);
  }
}

void StageView::TurnCard(int id, bool isOpen) { view->TurnCard(view->getCardById(id), isOpen); }

void StageView::ShakeCard(int id) { view->ShakeCard(view->getCardById(id)); }

void StageView::BlinkCard(int id) {
  // Blinking is shown as a shake. Unlike ShakeCard, an unknown id is ignored here instead of
  // throwing.
  if (CardItem* card = view->FindCardItem(id)) view->ShakeCard(card);
}

void StageView::UnblinkAll() { view->UnblinkAll(); }

int StageView::ShiftDeck(bool forward) {
  // Returns 0 without touching the deck while the game is not loaded or no deck view is wired.
  if (!Ready() || !cardsDeck) return 0;
  return cardsDeck->ShiftDeck(forward);
}

void StageView::TurnDeck(bool forward) {
  if (!Ready() || !cardsDeck) return;
  cardsDeck->TurnDeck(forward);
}

// ---- the live layout --------------------------------------------------------------------------------

HolderKind StageView::KindOf(const CardItem* holder) {
  // The stock and waste holders are recognised by their fixed ids before the flags are looked at.
  // A null root, or one that matches nothing, gives None.
  if (!holder) return HolderKind::None;
  if (holder->Id == STOCK_PIVOT) return HolderKind::Stock;
  if (holder->Id == WASTE_PIVOT) return HolderKind::Waste;
  if (holder->isFoundation) return HolderKind::Foundation;
  if (holder->isTableu) return HolderKind::Tableau;
  return HolderKind::None;
}

bool StageView::Find(int id, LayoutObject& out) const {
  const CardItem* item = view ? view->FindCardItem(id) : nullptr;
  if (!item) return false;
  // On a miss the caller's object is left as it was. On a hit it is reset first, so a reused
  // object carries no fields over from an earlier card.
  out = LayoutObject{};
  out.id = id;
  out.childId = item->childCard ? item->childCard->Id : -1;
  // A holder is its own root and returns early, so its rank, suit and parent keep the LayoutObject
  // defaults.
  if (item->isRoot) {
    out.isRoot = true;
    out.pileKind = KindOf(item);
    out.rootId = id;
    return true;
  }
  out.rank = item->Rank;
  out.suit = item->Suit;
  out.isOpened = item->isOppened;
  out.pileKind = KindOf(item->rootCard);
  out.rootId = item->rootCard ? item->rootCard->Id : -1;
  out.parentId = item->parentCard ? item->parentCard->Id : -1;
  return true;
}

int StageView::Top(int holderId) const {
  CardItem* holder = view ? view->FindCardItem(holderId) : nullptr;
  // An ordinary card's id is refused just like an unknown one, so -1 means that the id names no
  // pile.
  if (!holder || !holder->isRoot) return -1;
  return holder->getChildestCard()->Id;
}

int StageView::Count(int holderId) const {
  CardItem* holder = view ? view->FindCardItem(holderId) : nullptr;
  if (!holder || !holder->isRoot) return 0;
  int n = 0;
  // The walk starts at the holder's child, so the holder itself is not counted: a holder with
  // three cards gives 3.
  for (CardItem* c = holder->childCard; c; c = c->childCard) ++n;
  return n;
}

void StageView::Pile(int holderId, std::vector<int>& out) const {
  // Cleared before the lookup, so an unknown holder yields an empty list rather than the previous
  // pile.
  out.clear();
  CardItem* holder = view ? view->FindCardItem(holderId) : nullptr;
  if (!holder || !holder->isRoot) return;
  for (CardItem* c = holder->childCard; c; c = c->childCard) out.push_back(c->Id);
}

}  // namespace solitaire
