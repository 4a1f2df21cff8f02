/*
 * Deals, searches and edits the twelve piles. Random and given decks both pass through SetDeck,
 * which splits the cards, fills the containers and turns the tableau tops; the constructor then
 * freezes the result so that Restart can return to it. Queries and edits by card id go through
 * Locate, which uses a lazily rebuilt index, so code that adds, removes or reorders cards has to
 * call Changed. Moves swap in copies, so a CardPtr held across one may point at a card that has
 * left the table.
 */
#include "engine/Data.h"

#include <stdexcept>
#include <utility>

namespace solitaire {

// ---------------------------------------------------------------------------------------------------
// Construction and dealing
// ---------------------------------------------------------------------------------------------------

Data::Data() : Data(Utils()) {}

Data::Data(Utils random) : utils(std::move(random)) {
  SetDeck(CreateTotalDeck());
  // Frozen only after SetDeck has turned the tableau tops, so a restarted table shows them face up
  // as well.
  fixHolder = CopyHolder(holder);
}

Data::Data(CardList deck) {
  SetDeck(std::move(deck));
  fixHolder = CopyHolder(holder);
}

Data::Data(const HolderArray& given) : holder(CopyHolder(given)), fixHolder(CopyHolder(given)) {}

Data Data::Copy() const { return Data(holder); }

CardList Data::CreateTotalDeck() {
  CardList deck;
  deck.reserve(52);
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = Card::ACE; rank <= Card::KING; ++rank) {
      // Ids are given out before the shuffle, so on a new table they follow suit and rank: suit 2,
      // rank 5 gets 2 * 13 + 5 = 31.
      deck.push_back(MakeCard(utils.GenerateUniqueID(), rank, suit, false));
    }
  }
  utils.ShuffleList(deck);
  return deck;
}

void Data::SetDeck(CardList deck) {
  // The tableau takes 1 + 2 + … + 7 = 28 cards, and CreateCommunityList indexes the deck without a
  // check of its own, so this test must come first.
  if (deck.size() < 28) throw std::invalid_argument("a deal needs at least 28 cards");
  // This call also cuts the dealt cards out of deck, so it has to run before deck is moved into
  // the Deck pile; 52 cards leave 24 there.
  std::array<CardList, 7> community = CreateCommunityList(deck);
  SetConteiners(std::move(deck), CreateThronList(), std::move(community));
  OpenAllCommunityLastCard();
}

std::array<CardList, 7> Data::CreateCommunityList(CardList& workDeck) {
  std::array<CardList, 7> piles;
  std::size_t taken = 0;
  for (int pile = 0; pile < COMMUNITY_SLOTS_COUNT; ++pile) {
    // Piles are filled one after the other, not row by row: pile 2 gets workDeck[3] to
    // workDeck[5].
    for (int n = 0; n <= pile; ++n) piles[pile].push_back(workDeck[taken++]->Copy());
  }
  // Erasing once at the end keeps the positions counted by taken valid during the loop.
  workDeck.erase(workDeck.begin(), workDeck.begin() + static_cast<std::ptrdiff_t>(taken));
  return piles;
}

std::array<CardList, 4> Data::CreateThronList() { return {}; }

void Data::SetConteiners(CardList deckList, std::array<CardList, 4> thronList, std::array<CardList, 7> communityList) {
  Changed();
  holder[DECK_INDEX] = CreateDeckContainer(std::move(deckList));
  for (int i = 0; i < THRON_SLOTS_COUNT; ++i)
    holder[THRON_MIN_INDEX + i] = CreateThronContainer(i, std::move(thronList[i]));
  for (int i = 0; i < COMMUNITY_SLOTS_COUNT; ++i) {
    holder[COMMUNITY_MIN_INDEX + i] = CreateCommunityContainer(i, std::move(communityList[i]));
  }
}

Conteiner Data::CreateDeckContainer(CardList list) { return Conteiner(DECK_PIVOT, std::move(list)); }

Conteiner Data::CreateThronContainer(int index, CardList list) {
  return Conteiner(THRON_PIVOTS[index], std::move(list));
}

Conteiner Data::CreateCommunityContainer(int index, CardList list) {
  return Conteiner(COMMUNITY_PIVOTS[index], std::move(list));
}

void Data::OpenAllCommunityLastCard() {
  for (int c = COMMUNITY_MIN_INDEX; c <= COMMUNITY_MAX_INDEX; ++c) {
    // This writes to the card object itself; during a deal the tableau already holds copies, so
    // the caller's cards keep their face state.
    if (!holder[c].element.empty()) holder[c].element.back()->isOpened = true;
  }
}

Data::HolderArray Data::CopyHolder(const HolderArray& given) {
  HolderArray copy;
  for (int c = 0; c < CONTAINER_COUNT; ++c) copy[c] = given[c].Copy();
  return copy;
}

void Data::Restart() {
  // The frozen table is copied again rather than moved out, so play after a restart cannot alter
  // it and Restart can be repeated.
  holder = CopyHolder(fixHolder);
  Changed();
}

// ---------------------------------------------------------------------------------------------------
// Queries
// ---------------------------------------------------------------------------------------------------

ConstantContainer Data::GetStackHolderId() const {
  return ConstantContainer(NULL_CARD, DECK_PIVOT, THRON_PIVOTS, COMMUNITY_PIVOTS);
}

std::vector<int> Data::GetStartingCardsId() const {
  std::vector<int> ids;
  for (const CardPtr& card : GetStartingCards()) ids.push_back(card->id);
  return ids;
}

CardList Data::GetStartingCards() const {
  CardList cards;
  for (int c = COMMUNITY_MIN_INDEX; c <= COMMUNITY_MAX_INDEX; ++c) {
    for (const CardPtr& card : fixHolder[c].element) cards.push_back(card->Copy());
  }
  for (const CardPtr& card : fixHolder[DECK_INDEX].element) cards.push_back(card->Copy());
  return cards;
}

Conteiner Data::GetDeck() const { return holder[DECK_INDEX].Copy(); }

std::span<Conteiner, 4> Data::GetThron() {
  Changed();
  return std::span<Conteiner, 4>(holder.data() + THRON_MIN_INDEX, 4);
}

std::array<Conteiner, 7> Data::GetCommunity() const {
  std::array<Conteiner, 7> piles;
  for (int i = 0; i < COMMUNITY_SLOTS_COUNT; ++i) piles[i] = fixHolder[COMMUNITY_MIN_INDEX + i].Copy();
  return piles;
}

int Data::GetCountElementsInHolder(int column) const {
  if (column < 0 || column >= CONTAINER_COUNT) throw std::out_of_range("container index outside 0 … 11");
  return static_cast<int>(holder[column].element.size());
}

Data::HolderArray& Data::EditHolder() {
  Changed();
  return holder;
}

void Data::RebuildIndex() const {
  index.fill(Place{});
  for (int c = 0; c < CONTAINER_COUNT; ++c) {
    const CardList& pile = holder[c].element;
    for (std::size_t e = 0; e < pile.size(); ++e) {
      int id = pile[e]->id;
      // The first place found wins when an id occurs twice, which matches the order in which Scan
      // searches.
      if (id >= 0 && id < INDEXED_IDS && !index[id].Found()) index[id] = Place{c, static_cast<int>(e)};
    }
  }
  indexFresh_ = true;
}

Data::Place Data::Locate(int id) const {
  // Ids outside the index array, negative ones included, must not reach the subscript below.
  if (id < 0 || id >= INDEXED_IDS) return Scan(id);
  if (!indexFresh_) RebuildIndex();
  Place place = index[id];
  if (place.Found()) {
    const CardList& pile = holder[place.conteiner].element;
    // The pile may have shrunk since the index was built, so the position is tested against its
    // size before the card is read.
    if (place.element < static_cast<int>(pile.size()) && pile[place.element]->id == id) return place;
    RebuildIndex();
    place = index[id];
    if (place.Found()) return place;
  }
  // Reached when the index has no entry for the id; the card may have been added after the last
  // rebuild, so the table itself decides.
  return Scan(id);
}

Data::Place Data::Scan(int id) const {
  for (int c = 0; c < CONTAINER_COUNT; ++c) {
    const CardList& pile = holder[c].element;
    for (std::size_t e = 0; e < pile.size(); ++e) {
      if (pile[e]->id == id) return Place{c, static_cast<int>(e)};
    }
  }
  return Place{};
}

IdResult Data::IdAnalizator(int id) const {
  IdResult result;
  // Holder ids are compared first, since Locate knows only cards. A holder result leaves the card,
  // position and parent fields at their defaults.
  for (int i = THRON_MIN_INDEX; i <= THRON_MAX_INDEX; ++i) {
    if (holder[i].id == id) {
      result.id = id;
      result.isFind = result.isBase = result.isInThronBase = true;
      result.conteinerIndex = i;
      return result;
    }
  }
  for (int i = COMMUNITY_MIN_INDEX; i <= COMMUNITY_MAX_INDEX; ++i) {
    if (holder[i].id == id) {
      result.id = id;
      result.isFind = result.isBase = result.isInCommunityBase = true;
      result.conteinerIndex = i;
      return result;
    }
  }
  Place place = Locate(id);
  if (!place.Found()) return result;
  const CardList& pile = holder[place.conteiner].element;
  result.id = id;
  result.isFind = result.isCard = true;
  result.card = pile[place.element];
  result.conteinerIndex = place.conteiner;
  result.elementIndex = place.element;
  result.isInDeck = place.conteiner == DECK_INDEX;
  result.isInThron = place.conteiner >= THRON_MIN_INDEX && place.conteiner <= THRON_MAX_INDEX;
  result.isInCommunity = place.conteiner >= COMMUNITY_MIN_INDEX;
  result.isFirst = place.element == 0;
  result.isLast = place.element == static_cast<int>(pile.size()) - 1;
  // The bottom card has its holder as parent: position 0 in container 7 gives -107, while position
  // 3 gives the id of the card at position 2.
  result.parentId = place.element == 0 ? holder[place.conteiner].id : pile[place.element - 1]->id;
  return result;
}

bool Data::IsDeckOpen() const {
  const CardList& deck = holder[DECK_INDEX].element;
  return !deck.empty() && deck.back()->isOpened;
}

bool Data::IsDeckOneCardFinished() const {
  const CardList& deck = holder[DECK_INDEX].element;
  // Draws take the front card and put it face up at the back, so a face-up front card means that
  // no stock is left before it.
  return !deck.empty() && deck.front()->isOpened;
}

bool Data::IsDeckThreeCardsFinished() const {
  const CardList& deck = holder[DECK_INDEX].element;
  return deck.size() >= 3 && deck.front()->isOpened;
}

int Data::StockCount() const {
  int count = 0;
  for (const CardPtr& card : holder[DECK_INDEX].element) count += card->isOpened ? 0 : 1;
  return count;
}

// ---------------------------------------------------------------------------------------------------
// Changes
// ---------------------------------------------------------------------------------------------------

bool Data::Move(int idFrom, int idTo) {
  if (idFrom == idTo) return false;
  // Locate finds cards only, so a holder id given as idFrom ends here with false.
  Place from = Locate(idFrom);
  if (!from.Found()) return false;
  IdResult to = IdAnalizator(idTo);
  // IdAnalizator does not recognise the Deck holder, so its container is filled in by hand.
  if (idTo == DECK_PIVOT) {
    to.isFind = true;
    to.conteinerIndex = 0;
  }
  if (!to.isFind) return false;
  // Both ends are known by now, so a refused move has touched neither the piles nor the index.
  Changed();
  CardList& source = holder[from.conteiner].element;
  CardList& target = holder[to.conteinerIndex].element;
  if (&source == &target) {
    // A run moved onto its own pile lands on top of it again, in the same order.
    CardList run;
    // The run is collected in its own list because appending to source inside this loop would keep
    // moving the end the loop is heading for.
    for (std::size_t e = static_cast<std::size_t>(from.element); e < source.size(); ++e)
      run.push_back(source[e]->Copy());
    source.resize(static_cast<std::size_t>(from.element));
    source.insert(source.end(), run.begin(), run.end());
    return true;
  }
  // With from.element 3 in a pile of 6, cards 3, 4 and 5 are appended to the target in order and
  // the resize leaves cards 0 to 2 in the source.
  for (std::size_t e = static_cast<std::size_t>(from.element); e < source.size(); ++e)
    target.push_back(source[e]->Copy());
  source.resize(static_cast<std::size_t>(from.element));
  return true;
}

void Data::TurnCard(int id) {
  Place place = Locate(id);
  // Turning a card moves nothing, and the index stores positions only, so it stays fresh without
  // Changed; the same holds for SetOpenCard.
  if (place.Found()) CardAt(place)->isOpened = !CardAt(place)->isOpened;
}

bool Data::SetOpenCard(int id, bool value) {
  Place place = Locate(id);
  if (!place.Found()) return false;
  CardAt(place)->isOpened = value;
  return true;
}

bool Data::MoveToEndList(int id) {
  Place place = Locate(id);
  if (!place.Found()) return false;
  Changed();
  CardList& pile = holder[place.conteiner].element;
  // Copied before the erase, after which this position belongs to the next card or lies past the
  // end.
  CardPtr copy = pile[place.element]->Copy();
  pile.erase(pile.begin() + place.element);
  pile.push_back(std::move(copy));
  return true;
}

bool Data::MoveToHomeList(int id) {
  Place place = Locate(id);
  if (!place.Found()) return false;
  Changed();
  CardList& pile = holder[place.conteiner].element;
  CardList rebuilt;
  rebuilt.reserve(pile.size());
  // The chosen card goes in first and the loop skips its old position, so the others keep their
  // order: a, b, c with c chosen becomes c, a, b.
  rebuilt.push_back(pile[place.element]->Copy());
  for (std::size_t e = 0; e < pile.size(); ++e) {
    if (static_cast<int>(e) != place.element) rebuilt.push_back(pile[e]->Copy());
  }
  pile = std::move(rebuilt);
  return true;
}

bool Data::ChangeTwoCards(int id1, int id2) {
  Place a = Locate(id1);
  Place b = Locate(id2);
  if (!a.Found() || !b.Found()) return false;
  Changed();
  // Both cards are read before either place is overwritten. If card 5 lies face up and card 9 face
  // down, 9 ends up face up in the place of 5, and 5 face down in the place of 9.
  CardPtr c1 = CardAt(a)->Copy();
  CardPtr c2 = CardAt(b)->Copy();
  holder[a.conteiner].element[a.element] =
      std::make_shared<Card>(c2->id, c2->rank, c2->suit, c1->isOpened, false, false);
  holder[b.conteiner].element[b.element] =
      std::make_shared<Card>(c1->id, c1->rank, c1->suit, c2->isOpened, false, false);
  return true;
}

// ---------------------------------------------------------------------------------------------------
// Deck cycle
// ---------------------------------------------------------------------------------------------------

int Data::GetNextDeckCard() {
  CardList& deck = holder[DECK_INDEX].element;
  if (deck.empty()) return NULL_CARD;
  // The id is read before the move, because afterwards another card is at the front.
  int id = deck.front()->id;
  if (deck.size() >= 2) MoveToEndList(id);
  // MoveToEndList edits the same list, so deck still refers to it and back() is the new copy; with
  // a single card, back() is that card itself.
  deck.back()->isOpened = true;
  return id;
}

void Data::UndoShiftDeck() {
  CardList& deck = holder[DECK_INDEX].element;
  if (deck.empty()) return;
  // The card is turned down while it is still the last one, since its face state travels with the
  // copy that MoveToHomeList puts in front.
  deck.back()->isOpened = false;
  MoveToHomeList(deck.back()->id);
}

void Data::ReverseDeck(bool isOpenCard) {
  // The order needs no change: after a full pass the first card drawn is at index 0 again, so the
  // next pass draws in the same sequence.
  for (const CardPtr& card : holder[DECK_INDEX].element) card->isOpened = isOpenCard;
}

}  // namespace solitaire
