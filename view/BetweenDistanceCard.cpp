/*
 * Spaces a pile in two passes: the first works out a step for each card from the second up, the
 * next stores the steps and moves the nodes. CheckDistanceCard starts the delayed run that leads
 * to Respace. Both share length, the count last handled; as a real count is at least 1, setting it
 * to 0 forces the next run.
 */
#include "view/BetweenDistanceCard.h"

#include "platform/app/App.h"
#include "view/CardItem.h"
#include "view/SolitaireStageViewHelperClass.h"
#include "view/StageLayout.h"

namespace solitaire {

void BetweenDistanceCard::Start() { StartRoutine(StartLength()); }

platform::Routine BetweenDistanceCard::StartLength() {
  co_await platform::WaitSeconds(1.0);
  RememberLength();
}

void BetweenDistanceCard::RememberLength() {
  if (auto* holder = GetNode().GetComponent<CardItem>())
    length = static_cast<int>(holder->getChildCardsList().size()) + 1;
}

void BetweenDistanceCard::CheckDistanceCard(bool resetLength) {
  if (pending) StopRoutine(pending);
  pending = 0;
  if (resetLength) length = 0;
  pending = StartRoutine(Delayed());
}

platform::Routine BetweenDistanceCard::Delayed() {
  co_await platform::WaitSeconds(0.1);
  pending = 0;
  auto* view = SolitaireStageViewHelperClass::instance();
  Respace(view ? view->LoadSuccess() : true);
}

void BetweenDistanceCard::Respace(bool animate) {
  auto* holder = GetNode().GetComponent<CardItem>();
  auto* view = SolitaireStageViewHelperClass::instance();
  if (!holder || !view) return;
  std::vector<CardItem*> cards = holder->getChildCardsList();
  int n = static_cast<int>(cards.size()) + 1;
  if (n == length) return;
  length = n;
  // The holder with one card has no step to set, but its length is already remembered.
  if (n < 3) return;
  bool stale = false;
  float ratio = view->RatioResolution();
  bool portrait = view->IsVertical();
  std::vector<float> steps(cards.size(), 0.0f);
  float run = 0;  // how far the pile's top card lies below its first one
  for (std::size_t k = 1; k < cards.size(); ++k) {
    bool close = !cards[k]->isOppened || !cards[k - 1]->isOppened;
    steps[k] = CardItem::OffSetChildCard(n, close, ratio, portrait);
    run -= steps[k];
  }
  // A pile that would reach the bottom panel is closed up evenly so its top card ends above it.
  float room = view->tableauRoom - StageLayout::CARD_SIZE.y;
  // With a room of 400 and a run of 600 the factor is 0.667, so a step of -90 becomes -60. A room
  // of zero or less puts the cards on top of each other, and a tableauRoom of zero or less means
  // no limit.
  if (view->tableauRoom > 0 && run > room) {
    float shrink = room > 0 ? room / run : 0.0f;
    for (float& step : steps) step *= shrink;
  }
  for (std::size_t k = 1; k < cards.size(); ++k) {
    CardItem* card = cards[k];
    CardItem* below = cards[k - 1];
    bool close = !card->isOppened || !below->isOppened;
    float step = steps[k];
    if (close) {
      card->offsetForAllChilds = {0, step};
    } else {
      card->offsetForAllChildsOpened = {0, step};
    }
    // A card still travelling is left to land; its commit asks for the spacing again.
    if (view->CardInFlight(card)) {
      stale = true;
      continue;
    }
    platform::Node& node = card->GetNode();
    // An older slide still running would otherwise go on pulling the card to its former place.
    GetApp().Tweens().KillTweensOf(&node);
    if (animate) {
      GetApp().Tweens().MoveLocal(node, {0, step}, 0.1f);
    } else {
      node.SetLocalPosition({0, step});
    }
  }
  // Without this the next request would find the length unchanged and leave the skipped cards
  // unspaced.
  if (stale) length = 0;
}

}  // namespace solitaire
