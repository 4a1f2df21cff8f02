/*
 * Answers which moves the rules allow, which of them make progress, what to hint and whether the
 * game is finished. Cards are looked up through Find in whichever layout is active, while the
 * order of the Deck pile and the kind of a place come from the table state, so the two must
 * describe the same position. CollectAllPlaces gathers the legal targets of a card, and
 * CollectSolverPlaces filters that list down to moves that make progress. The place searches
 * shuffle with the shared random source, so with a fixed seed the order of calls affects the
 * results.
 */
#include "engine/Logic.h"

#include <algorithm>
#include <array>
#include <utility>

namespace solitaire {

namespace {

constexpr int NULL_CARD = Data::NULL_CARD;

// The suit a foundation holder takes, or -1 for any other id.
int SuitOfThron(int holderId) {
  switch (holderId) {
    case -101: return 1;  // hearts
    case -102: return 0;  // diamonds
    case -103: return 2;  // clubs
    case -104: return 3;  // spades
    default: return -1;
  }
}

// Only from's rank is tested, not what lies on it, so a king may bring its whole run along.
bool CommunityBaseRule(const LayoutObject& from, const LayoutObject& to) {
  return to.isRoot && to.pileKind == HolderKind::Tableau && !to.HasChild() && from.IsKing();
}

bool ThronBaseRule(const LayoutObject& from, const LayoutObject& to) {
  return !to.HasChild() && to.isRoot && to.pileKind == HolderKind::Foundation && SuitOfThron(to.id) == from.suit &&
         from.IsAce();
}

// A queen goes on a king of the other colour: 13 - 12 is 1. A holder has suit -1 and so no colour,
// which means an empty pile can pass only through CommunityBaseRule.
bool CommunityCardsRule(const LayoutObject& from, const LayoutObject& to) {
  return to.InTableau() && from.DiffersInColour(to) && to.rank - from.rank == 1;
}

// Only a single uncovered card may go up. A holder's suit of -1 matches no card, so an empty
// foundation is left to ThronBaseRule.
bool ThronCardsRule(const LayoutObject& from, const LayoutObject& to) {
  return to.InFoundation() && !from.HasChild() && to.suit == from.suit && from.rank - to.rank == 1;
}

// What a place id is in the engine's table state (IdAnalizator's view of it, without building a result).
enum class PlaceKind { ThronHolder, CommunityHolder, ThronCard, CommunityCard, Other };

// Holder ids are compared first, then the id is located as a card. Foundation containers come
// before tableau ones in the index order, so one comparison with THRON_MAX_INDEX tells the two
// apart.
PlaceKind Classify(const Data& data, int id) {
  const Data::HolderArray& holder = data.Holder();
  for (int c = Data::THRON_MIN_INDEX; c <= Data::COMMUNITY_MAX_INDEX; ++c) {
    if (holder[c].id == id) return c <= Data::THRON_MAX_INDEX ? PlaceKind::ThronHolder : PlaceKind::CommunityHolder;
  }
  Data::Place place = data.Locate(id);
  if (!place.Found() || place.conteiner == Data::DECK_INDEX) return PlaceKind::Other;
  return place.conteiner <= Data::THRON_MAX_INDEX ? PlaceKind::ThronCard : PlaceKind::CommunityCard;
}

}  // namespace

Logic::Logic() = default;

// The pointer must come from data, not table, which is empty after the move. This works because
// data is declared before ownLayout_ and is therefore initialized first.
Logic::Logic(std::shared_ptr<Data> table) : data(std::move(table)), ownLayout_(data.get()) {}

Logic::Logic(std::shared_ptr<Data> table, std::uint64_t seed)
    : data(std::move(table)), utils(seed), ownLayout_(data.get()) {}

// Must stay the inverse of SuitOfThron. Suits 0 and 1 map to -102 and -101, against the numeric
// order, so arithmetic on the suit would swap the red foundations.
int Logic::ThronOfSuit(int suit) {
  switch (suit) {
    case 0: return -102;
    case 1: return -101;
    case 2: return -103;
    case 3: return -104;
    default: return NULL_CARD;
  }
}

// ---------------------------------------------------------------------------------------------------
// Drop rule
// ---------------------------------------------------------------------------------------------------

bool Logic::CanAttach(int idFrom, int idTo) const {
  LayoutObject from, to;
  if (!Find(idFrom, from) || !Find(idTo, to)) return false;
  return CommunityBaseRule(from, to) || ThronBaseRule(from, to) || CommunityCardsRule(from, to) ||
         ThronCardsRule(from, to);
}

bool Logic::CanPutCardToCommunityBase(int idFrom, int idTo) const {
  LayoutObject from, to;
  return Find(idFrom, from) && Find(idTo, to) && CommunityBaseRule(from, to);
}

bool Logic::CanPutCardToThronBase(int idFrom, int idTo) const {
  LayoutObject from, to;
  return Find(idFrom, from) && Find(idTo, to) && ThronBaseRule(from, to);
}

bool Logic::CanPutCardToCommunityCards(int idFrom, int idTo) const {
  LayoutObject from, to;
  return Find(idFrom, from) && Find(idTo, to) && CommunityCardsRule(from, to);
}

bool Logic::CanPutCardToThronCards(int idFrom, int idTo) const {
  LayoutObject from, to;
  return Find(idFrom, from) && Find(idTo, to) && ThronCardsRule(from, to);
}

int Logic::ShouldOpenDownCard(int id) const {
  LayoutObject card, parent;
  if (!Find(id, card) || card.isRoot) return NULL_CARD;
  if (!Find(card.parentId, parent) || parent.isRoot) return NULL_CARD;
  return parent.id;
}

// ---------------------------------------------------------------------------------------------------
// Places
// ---------------------------------------------------------------------------------------------------

bool Logic::HasBetterPlace(int id) { return !FindUserPlace(id).empty(); }

int Logic::GetBetterPlace(int id) {
  std::vector<int> userPlaces = FindUserPlace(id);
  return userPlaces.empty() ? NULL_CARD : utils.RandomElement(userPlaces);
}

std::vector<int> Logic::FindAllPlaces(int id) const {
  std::vector<int> out;
  CollectAllPlaces(id, false, out);
  return out;
}

// The shuffle uses the shared random source, so even HasBetterPlace, which only asks whether the
// list is empty, can shift later random choices.
std::vector<int> Logic::FindUserPlace(int id) {
  std::vector<int> out = FindAllPlaces(id);
  utils.ShuffleList(out);
  return out;
}

std::vector<int> Logic::FindSolverPlace(int id) {
  std::vector<int> out;
  CollectSolverPlaces(id, false, out);
  return out;
}

void Logic::FindSolverPlace(int id, std::vector<int>& out) { CollectSolverPlaces(id, false, out); }

void Logic::CollectAllPlaces(int id, bool asDrawn, std::vector<int>& out) const {
  out.clear();
  LayoutObject card;
  if (!Find(id, card) || card.isRoot) return;
  if (card.IsAce()) {
    // While an ace is not on a foundation, its own foundation has nothing to build on and is
    // empty, so the holder is not checked.
    if (!card.InFoundation()) out.push_back(ThronOfSuit(card.suit));
    return;
  }
  // A card of the Deck pile asked about "as drawn" is judged as the top of the waste will be: free.
  bool inDeckPile = card.pileKind == HolderKind::Stock || card.pileKind == HolderKind::Waste;
  CollectPlacesInThron(card, !card.HasChild() || (asDrawn && inDeckPile), out);
  // A foundation place ends the search: a 5 that fits on its foundation is not offered a 6 in the
  // tableau as well.
  if (!out.empty()) return;
  if (card.IsKing()) {
    for (int holderId : Data::COMMUNITY_PIVOTS) {
      // Top returns the holder's own id for an empty pile, which is the test for emptiness here.
      if (Layout().Top(holderId) == holderId) {
        out.push_back(holderId);
        return;
      }
    }
    return;
  }
  CollectPlacesInCommunity(card, out);
}

void Logic::CollectPlacesInThron(const LayoutObject& card, bool free, std::vector<int>& out) const {
  if (!free) return;
  LayoutObject top;
  for (int holderId : Data::THRON_PIVOTS) {
    // An empty foundation yields its holder, whose suit -1 matches no card, so aces find nothing
    // here and are handled by the caller.
    if (Find(Layout().Top(holderId), top) && card.rank - top.rank == 1 && card.suit == top.suit) out.push_back(top.id);
  }
}

void Logic::CollectPlacesInCommunity(const LayoutObject& card, std::vector<int>& out) const {
  LayoutObject top;
  for (int holderId : Data::COMMUNITY_PIVOTS) {
    int topId = Layout().Top(holderId);
    // The card's own pile is not skipped. For a card in a face-up run, that pile's top ranks no
    // higher than the card, so the difference below is never 1.
    if (topId == holderId || !Find(topId, top)) continue;
    if (top.rank - card.rank == 1 && top.DiffersInColour(card)) out.push_back(topId);
  }
}

// Names the foundation of the card's suit without testing whether the card could go there now.
std::vector<int> Logic::FindPlacesInThronBase(int id) const {
  LayoutObject card;
  if (!Find(id, card) || card.isRoot) return {};
  return {ThronOfSuit(card.suit)};
}

std::vector<int> Logic::FindPlacesInThron(int id) const {
  std::vector<int> out;
  LayoutObject card;
  if (Find(id, card)) CollectPlacesInThron(card, !card.HasChild(), out);
  return out;
}

// The rank is not tested, so any id the layout knows gets the first empty pile, not just a king.
std::vector<int> Logic::FindPlacesInCommunityBase(int id) const {
  LayoutObject card;
  if (!Find(id, card)) return {};
  for (int holderId : Data::COMMUNITY_PIVOTS) {
    if (Layout().Top(holderId) == holderId) return {holderId};
  }
  return {};
}

std::vector<int> Logic::FindPlacesInCommunity(int id) const {
  std::vector<int> out;
  LayoutObject card;
  if (Find(id, card)) CollectPlacesInCommunity(card, out);
  return out;
}

// Results are appended to out without clearing it, so callers that reuse a buffer must empty it
// themselves. The early returns on position avoid the layout search for cards that cannot make
// progress.
void Logic::CollectSolverPlaces(int id, bool asDrawn, std::vector<int>& out) {
  const Data& table = *data;
  Data::Place me = table.Locate(id);
  if (!me.Found()) return;  // a card the table state does not hold makes no progress
  bool inDeck = me.conteiner == Data::DECK_INDEX;
  bool inCommunity = me.conteiner >= Data::COMMUNITY_MIN_INDEX;
  if (!inDeck && !inCommunity) return;  // a foundation card makes no progress anywhere
  const CardList& pile = table.Holder()[me.conteiner].element;
  bool isFirst = me.element == 0;
  bool isLast = me.element == static_cast<int>(pile.size()) - 1;
  const Card& card = *pile[me.element];
  bool onOpenCard = inCommunity && !isFirst && pile[me.element - 1]->isOpened;
  // A card inside a face-up run that is neither king nor ace could only go to another tableau card,
  // which would uncover nothing: it has no place, whatever the layout offers.
  if (onOpenCard && !isLast && !card.IsKing() && !card.IsAce()) return;

  // places is a member reused between calls; CollectAllPlaces clears it first, so its contents
  // last only until the next search.
  CollectAllPlaces(id, asDrawn, places);
  if (places.empty()) return;
  utils.ShuffleList(places);

  // CollectAllPlaces returns at most seven tableau tops, so 16 entries suffice without a heap
  // allocation, and the min keeps the index inside the array regardless.
  std::array<PlaceKind, 16> kinds{};
  std::size_t count = std::min(places.size(), kinds.size());
  for (std::size_t i = 0; i < count; ++i) kinds[i] = Classify(table, places[i]);
  auto addAll = [&](PlaceKind kind) {
    for (std::size_t i = 0; i < count; ++i) {
      if (kinds[i] == kind) out.push_back(places[i]);
    }
  };
  auto addFirst = [&](PlaceKind kind) {
    for (std::size_t i = 0; i < count; ++i) {
      if (kinds[i] == kind) {
        out.push_back(places[i]);
        return;
      }
    }
  };

  // A Deck card passes even when covered in the pile, because asDrawn may already have judged it
  // as free.
  if (inDeck || isLast) addAll(PlaceKind::ThronCard);
  if (card.IsKing()) {
    // A king at the bottom of a tableau pile gains nothing by moving to another empty pile; a king in
    // the Deck pile always may (even as its first card).
    if (!(isFirst && inCommunity)) addFirst(PlaceKind::CommunityHolder);
    return;
  }
  if (card.IsAce()) addFirst(PlaceKind::ThronHolder);
  // The top card of a face-up run stops here: it may go to a foundation, added above, but not to
  // another tableau card.
  if (onOpenCard) return;  // moving it onto another tableau card would uncover nothing
  addAll(PlaceKind::CommunityCard);
}

// ---------------------------------------------------------------------------------------------------
// Hints
// ---------------------------------------------------------------------------------------------------

std::vector<ContractCommand> Logic::GetHints() const {
  using State = ContractCommand::State;
  const ITableLayout& layout = Layout();
  LayoutObject waste;
  int wasteId = layout.Top(ITableLayout::WASTE_PIVOT);
  if (!Find(wasteId, waste)) return {};
  bool wasteEmpty = waste.isRoot;

  std::vector<int> thron;
  // With an empty waste this passes the holder itself. Its rank is -1, so a match would need a
  // foundation top of rank -2, and nothing is found.
  CollectPlacesInThron(waste, !waste.HasChild(), thron);
  if (!thron.empty()) return {ContractCommand(State::Move, waste.id, thron.front())};

  std::array<LayoutObject, 7> tops;
  for (int i = 0; i < 7; ++i) {
    if (!Find(layout.Top(Data::COMMUNITY_PIVOTS[i]), tops[i])) return {};
  }
  // Piles are taken in index order and both tests run on each, so the waste card fitting on pile 0
  // is hinted before an ace on pile 1.
  for (const LayoutObject& top : tops) {
    if (!top.isRoot && top.IsAce()) return {ContractCommand(State::Move, top.id, ThronOfSuit(top.suit))};
    if (!wasteEmpty && top.rank - waste.rank == 1 && top.DiffersInColour(waste)) {
      return {ContractCommand(State::Move, waste.id, top.id)};
    }
  }
  std::vector<int> pile;
  LayoutObject card;
  for (int i = 0; i < 7; ++i) {
    layout.Pile(Data::COMMUNITY_PIVOTS[i], pile);
    for (int id : pile) {
      if (!Find(id, card) || !card.isOpened) continue;
      for (int k = 0; k < 7; ++k) {
        // An empty pile's holder has rank -1 and no colour, so it never matches. Each pile is read
        // from the bottom, so the lowest face-up card that fits is hinted, with the cards on it
        // moving along.
        if (k != i && tops[k].rank - card.rank == 1 && tops[k].DiffersInColour(card)) {
          return {ContractCommand(State::Move, card.id, tops[k].id)};
        }
      }
    }
  }
  return {};
}

std::vector<ContractCommand> Logic::GetDeckCardHints() {
  std::vector<ContractCommand> hints;
  if (!data->IsDeckOpen()) return hints;
  // The waste top is the last element of the Deck pile, read only after IsDeckOpen has said yes.
  int top = data->Holder()[Data::DECK_INDEX].element.back()->id;
  for (int place : FindSolverPlace(top)) hints.emplace_back(ContractCommand::State::Move, top, place);
  return hints;
}

bool Logic::HasHintInDeck(bool isOneCardSet) {
  int n = static_cast<int>(data->Holder()[Data::DECK_INDEX].element.size());
  // Needed for draw three: with n at 0 the loop below would ask for index -1.
  if (n == 0) return false;
  std::vector<int> found;
  auto playable = [&](int index) {
    // CollectSolverPlaces appends, so without this clear an earlier hit would make later cards
    // look playable.
    found.clear();
    CollectSolverPlaces(data->Holder()[Data::DECK_INDEX].element[index]->id, true, found);
    return !found.empty();
  };
  if (isOneCardSet) {
    for (int i = 0; i < n; ++i) {
      if (playable(i)) return true;
    }
    return false;
  }
  int i = -1;
  do {
    // Steps by three and clamps to the last card: with 8 cards it tests 2, 5 and 7, with 2 cards
    // only 1. The loop ends once the last index has been tested.
    i = i + 3 < n ? i + 3 : n - 1;
    if (playable(i)) return true;
  } while (i != n - 1);
  return false;
}

int Logic::GetLastClosedCardInDeck() const {
  // Starting from the holder id gives the answer when no card is face down; otherwise each
  // face-down card overwrites it and the last one wins.
  int last = data->GetStackHolderId().DECK_STACK_HOLDER();
  for (const CardPtr& card : data->Holder()[Data::DECK_INDEX].element) {
    if (!card->isOpened) last = card->id;
  }
  return last;
}

// ---------------------------------------------------------------------------------------------------
// Game state
// ---------------------------------------------------------------------------------------------------

bool Logic::IsComplete() const {
  // A foundation is built from the ace one rank at a time, so a king on top stands for a full suit
  // and no cards are counted.
  int kings = 0;
  LayoutObject top;
  for (int holderId : Data::THRON_PIVOTS) {
    if (Find(Layout().Top(holderId), top) && !top.isRoot && top.IsKing()) ++kings;
  }
  return kings > 3;
}

bool Logic::IsCommunityHasAllOpenCard() const {
  std::vector<int> pile;
  LayoutObject card;
  for (int holderId : Data::COMMUNITY_PIVOTS) {
    Layout().Pile(holderId, pile);
    for (int id : pile) {
      // A card the layout cannot find counts as not open, so the answer errs towards false.
      if (!Find(id, card) || !card.isOpened) return false;
    }
  }
  LayoutObject holderObject;
  for (int holderId : {ITableLayout::WASTE_PIVOT, ITableLayout::STOCK_PIVOT}) {
    if (Find(holderId, holderObject) && holderObject.HasChild()) return false;
  }
  return true;
}

bool Logic::IsDeckEmpty() const {
  LayoutObject stock;
  // A layout without a stock holder counts as an empty stock.
  return !Find(ITableLayout::STOCK_PIVOT, stock) || !stock.HasChild();
}

bool Logic::IsDeckOpenedAllCards() const {
  // The layout is asked first; the cards of the table state are scanned only while something lies
  // on the stock.
  if (IsDeckEmpty()) return true;
  for (const CardPtr& card : data->Holder()[Data::DECK_INDEX].element) {
    if (!card->isOpened) return false;
  }
  return true;
}

// With ten cards in the stock and three on the waste this gives 10, while DeckTotalCardsCount
// gives 13.
int Logic::DeckRestCardsCount() const { return Layout().Count(ITableLayout::STOCK_PIVOT); }

int Logic::DeckTotalCardsCount() const { return data->GetCountElementsInHolder(Data::DECK_INDEX); }

}  // namespace solitaire
