/*
 * Lists a pile by following childCard up from the holder; the returned reference points to the
 * reused record, so its contents change at the next call.
 */
#include "view/CardHeader.h"

#include "view/CardItem.h"

namespace solitaire {

void CardHeader::Init(int ID, CardItem* holder) {
  cardID = ID;
  card = holder;
  record.id = ID;
  record.cards.reserve(25);
}

const PileRecord& CardHeader::GetAllChildCard(int) {
  record.id = cardID;
  record.cards.clear();
  if (card)
    for (CardItem* c = card->childCard; c; c = c->childCard) record.cards.push_back({c->Id, c->isOppened});
  return record;
}

}  // namespace solitaire
