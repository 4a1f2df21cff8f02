/*
 * Answers layout questions from the engine table on demand and stores nothing but the table
 * pointer. The engine keeps stock and waste in one list, so each query on them first asks
 * WasteStart where to split it; foundations and tableau piles are mapped to their container by
 * ContainerOfHolder. Find describes one holder or card with its neighbours, while Top, Count and
 * Pile look at a whole pile. Each public query checks for a null table before it reads.
 */
#include "engine/DataLayout.h"

namespace solitaire {

namespace {
// Container 0 is reported as Stock, but Find handles the Deck pile itself and asks here only about
// foundations and tableau piles.
HolderKind KindOfContainer(int conteiner) {
  if (conteiner == Data::DECK_INDEX) return HolderKind::Stock;
  if (conteiner <= Data::THRON_MAX_INDEX) return HolderKind::Foundation;
  return HolderKind::Tableau;
}
}  // namespace

int DataLayout::ContainerOfHolder(int holderId) {
  if (holderId <= Data::THRON_PIVOTS.front() && holderId >= Data::THRON_PIVOTS.back()) {
    // Holder ids fall as container indexes rise: -103 gives 1 + (-101 + 103) = 3, and -108 gives 5
    // + (-105 + 108) = 8.
    return Data::THRON_MIN_INDEX + (Data::THRON_PIVOTS.front() - holderId);
  }
  if (holderId <= Data::COMMUNITY_PIVOTS.front() && holderId >= Data::COMMUNITY_PIVOTS.back()) {
    return Data::COMMUNITY_MIN_INDEX + (Data::COMMUNITY_PIVOTS.front() - holderId);
  }
  return -1;
}

int DataLayout::WasteStart() const {
  const CardList& deck = data->Holder()[Data::DECK_INDEX].element;
  // Counted back from the end: down, down, up, up gives 2. A face-up card lying before a face-down
  // one still belongs to the stock.
  int start = static_cast<int>(deck.size());
  while (start > 0 && deck[start - 1]->isOpened) --start;
  return start;
}

bool DataLayout::Find(int id, LayoutObject& out) const {
  if (!data) return false;
  // Reset before the lookup, so an unknown id leaves no values of an earlier query behind, only
  // the id itself.
  out = LayoutObject{};
  out.id = id;
  const Data::HolderArray& holder = data->Holder();
  const CardList& deck = holder[Data::DECK_INDEX].element;

  if (id == STOCK_PIVOT || id == WASTE_PIVOT) {
    int wasteStart = WasteStart();
    bool stock = id == STOCK_PIVOT;
    out.isRoot = true;
    out.pileKind = stock ? HolderKind::Stock : HolderKind::Waste;
    out.rootId = id;
    int first = stock ? 0 : wasteStart;
    int end = stock ? wasteStart : static_cast<int>(deck.size());
    // An empty half has first equal to end, and childId then keeps its default.
    if (first < end) out.childId = deck[first]->id;
    return true;
  }
  int holderConteiner = ContainerOfHolder(id);
  if (holderConteiner >= 0) {
    const CardList& pile = holder[holderConteiner].element;
    out.isRoot = true;
    out.pileKind = KindOfContainer(holderConteiner);
    out.rootId = id;
    if (!pile.empty()) out.childId = pile.front()->id;
    return true;
  }

  Data::Place place = data->Locate(id);
  if (!place.Found()) return false;
  const Card& card = *data->CardAt(place);
  const CardList& pile = holder[place.conteiner].element;
  out.rank = card.rank;
  out.suit = card.suit;
  out.isOpened = card.isOpened;
  int e = place.element;
  int last = static_cast<int>(pile.size()) - 1;
  if (place.conteiner == Data::DECK_INDEX) {
    int wasteStart = WasteStart();
    bool inWaste = e >= wasteStart;
    // Neighbours stop at the split even though the cards share a list: with 5 cards and wasteStart
    // 3, card 2 has no child and card 3 has the waste holder as parent.
    int pileFirst = inWaste ? wasteStart : 0;
    int pileLast = inWaste ? last : wasteStart - 1;
    out.pileKind = inWaste ? HolderKind::Waste : HolderKind::Stock;
    out.rootId = inWaste ? WASTE_PIVOT : STOCK_PIVOT;
    out.parentId = e == pileFirst ? out.rootId : pile[e - 1]->id;
    if (e < pileLast) out.childId = pile[e + 1]->id;
    return true;
  }
  out.pileKind = KindOfContainer(place.conteiner);
  out.rootId = holder[place.conteiner].id;
  out.parentId = e == 0 ? out.rootId : pile[e - 1]->id;
  if (e < last) out.childId = pile[e + 1]->id;
  return true;
}

int DataLayout::Top(int holderId) const {
  if (!data) return -1;
  const Data::HolderArray& holder = data->Holder();
  if (holderId == STOCK_PIVOT) {
    int wasteStart = WasteStart();
    // The stock's top is the card just before the waste, which is the last to be drawn; the next
    // one drawn is at index 0.
    return wasteStart > 0 ? holder[Data::DECK_INDEX].element[wasteStart - 1]->id : holderId;
  }
  if (holderId == WASTE_PIVOT) {
    const CardList& deck = holder[Data::DECK_INDEX].element;
    return !deck.empty() && deck.back()->isOpened ? deck.back()->id : holderId;
  }
  int conteiner = ContainerOfHolder(holderId);
  if (conteiner < 0) return -1;
  const CardList& pile = holder[conteiner].element;
  // An empty pile answers with its own holder id, which keeps it distinct from the -1 for an
  // unknown holder.
  return pile.empty() ? holderId : pile.back()->id;
}

int DataLayout::Count(int holderId) const {
  if (!data) return 0;
  if (holderId == STOCK_PIVOT) return WasteStart();
  if (holderId == WASTE_PIVOT) return static_cast<int>(data->Holder()[Data::DECK_INDEX].element.size()) - WasteStart();
  int conteiner = ContainerOfHolder(holderId);
  return conteiner < 0 ? 0 : static_cast<int>(data->Holder()[conteiner].element.size());
}

void DataLayout::Pile(int holderId, std::vector<int>& out) const {
  // Cleared before anything can return, so a null table or an unknown holder yields an empty list.
  out.clear();
  if (!data) return;
  const Data::HolderArray& holder = data->Holder();
  int first = 0;
  int end = 0;
  int conteiner = Data::DECK_INDEX;
  if (holderId == STOCK_PIVOT) {
    end = WasteStart();
  } else if (holderId == WASTE_PIVOT) {
    first = WasteStart();
    end = static_cast<int>(holder[Data::DECK_INDEX].element.size());
  } else {
    conteiner = ContainerOfHolder(holderId);
    if (conteiner < 0) return;
    end = static_cast<int>(holder[conteiner].element.size());
  }
  for (int e = first; e < end; ++e) out.push_back(holder[conteiner].element[e]->id);
}

}  // namespace solitaire
