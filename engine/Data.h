#pragma once
// The rules engine's own record of the table: the twelve piles of the current game, a frozen copy of
// the table as it was dealt, and the operations that change them. It checks no rule (that is Logic's
// job); callers decide what to change.
//
// Containers: holder[0] is the Deck pile (id -100): from index 0 the face-down stock in drawing order
// (index 0 is the next card drawn), then the face-up waste in the order drawn (its last card is the top
// of the waste). holder[1 … 4] are the foundations -101 … -104, holder[5 … 11] the tableau piles
// -105 … -111; every pile bottom card first. Every change replaces the moved cards by copies, so a card
// object obtained earlier no longer belongs to the table once its card has moved.
// Like the rest of the engine it is used from one thread (even its queries refresh a private index).

#include "engine/ConstantContainer.h"
#include "engine/Conteiner.h"
#include "engine/IdResult.h"
#include "engine/Utils.h"

#include <array>
#include <span>
#include <vector>

namespace solitaire {

class Data {
 public:
  static constexpr int NULL_CARD = -1;
  static constexpr int DECK_PIVOT = -100;
  static constexpr std::array<int, 4> THRON_PIVOTS = {-101, -102, -103, -104};
  static constexpr std::array<int, 7> COMMUNITY_PIVOTS = {-105, -106, -107, -108, -109, -110, -111};
  static constexpr int DECK_INDEX = 0;
  static constexpr int THRON_MIN_INDEX = 1;
  static constexpr int THRON_MAX_INDEX = 4;
  static constexpr int COMMUNITY_MIN_INDEX = 5;
  static constexpr int COMMUNITY_MAX_INDEX = 11;
  static constexpr int CONTAINER_COUNT = 12;
  static constexpr int THRON_SLOTS_COUNT = 4;
  static constexpr int COMMUNITY_SLOTS_COUNT = 7;
  static constexpr int DeckIndex() { return DECK_INDEX; }
  static constexpr int ThronMin() { return THRON_MIN_INDEX; }
  static constexpr int ThronMax() { return THRON_MAX_INDEX; }
  static constexpr int CommunityMin() { return COMMUNITY_MIN_INDEX; }
  static constexpr int CommunityMax() { return COMMUNITY_MAX_INDEX; }

  using HolderArray = std::array<Conteiner, CONTAINER_COUNT>;

  // Where a card lies: container index and position in the pile, or -1, -1 when it is not on the table.
  struct Place {
    int conteiner = -1;
    int element = -1;
    bool Found() const { return conteiner >= 0; }
  };

  // A random deal with a new clock-seeded utility: CreateTotalDeck, SetDeck, then the frozen copy.
  Data();
  // A random deal drawn with the given utility (a seeded one makes the deal reproducible).
  explicit Data(Utils utils);
  // Deals the given cards: the first 28 fill the tableau (pile 0 one card, … pile 6 seven, bottom card
  // first), the rest become the Deck pile in order. Tableau tops are turned face up, every other card
  // keeps the face state it came with. The tableau gets copies; the Deck pile adopts the given card
  // objects themselves (pass copies to keep yours apart). Throws std::invalid_argument for fewer than
  // 28 cards.
  explicit Data(CardList deck);
  // A copy of the given table that treats it as its deal (live and frozen tables are both copies of it).
  explicit Data(const HolderArray& holder);

  Data(const Data&) = delete;  // copies are always deep and explicit: Copy()
  Data& operator=(const Data&) = delete;
  Data(Data&&) = default;
  Data& operator=(Data&&) = default;

  // Data(Holder()): an independent table whose deal is this table's present state.
  Data Copy() const;

  // --- dealing -------------------------------------------------------------------------------------
  // 52 face-down cards, suit 0 … 3 and within a suit rank 1 … 13, ids from GenerateUniqueID (so 1 … 52
  // on a new table), then shuffled with ShuffleList.
  CardList CreateTotalDeck();
  // Deals `deck` (tableau first, then the Deck pile) and turns every tableau top face up.
  void SetDeck(CardList deck);
  // Takes p + 1 cards for pile p = 0 … 6 from the front of workDeck (as copies), removing them from it.
  static std::array<CardList, 7> CreateCommunityList(CardList& workDeck);
  static std::array<CardList, 4> CreateThronList();
  void SetConteiners(CardList deckList, std::array<CardList, 4> thronList, std::array<CardList, 7> communityList);
  // Turns the top card of every tableau pile face up; other cards keep their face state.
  void OpenAllCommunityLastCard();
  static HolderArray CopyHolder(const HolderArray& holder);
  // Back to the deal: the live table becomes a copy of the frozen one, face states and score flags included.
  void Restart();

  // --- queries -------------------------------------------------------------------------------------
  const HolderArray& Holder() const { return holder; }  // the live table, for reading
  // The live table for direct changes. Prefer the operations below: they keep the locator's index
  // fresh, while a change made through this reference is only caught by the locator's checks.
  HolderArray& EditHolder();
  const HolderArray& FixHolder() const { return fixHolder; }  // the table as dealt
  ConstantContainer GetStackHolderId() const;
  // The 52 ids of the deal: tableau piles 0 … 6 each bottom to top, then the Deck pile in list order.
  std::vector<int> GetStartingCardsId() const;
  // The same order, as copies of the dealt cards with their dealt face states.
  CardList GetStartingCards() const;
  Conteiner GetDeck() const;                      // a copy of the live Deck pile
  std::span<Conteiner, 4> GetThron();             // the four live foundation piles themselves (as EditHolder)
  std::array<Conteiner, 7> GetCommunity() const;  // copies of the seven tableau piles as dealt
  // Number of cards in container `column`; throws std::out_of_range outside 0 … 11.
  int GetCountElementsInHolder(int column) const;
  // Locates a foundation or tableau holder, or a card on the table (first match, containers 0 … 11,
  // each bottom up). The Deck holder -100 and unknown ids give a fresh (not found) result.
  IdResult IdAnalizator(int id) const;
  // The position of a card on the table (not of a holder); the allocation-free core of IdAnalizator.
  // Ids 0 … 63 are answered from an index rebuilt after every change; others by a scan.
  Place Locate(int id) const;
  // The card at a place found by Locate.
  const CardPtr& CardAt(Place place) const { return holder[place.conteiner].element[place.element]; }
  // False for an empty Deck pile, else the face state of its last card (is there a waste top?).
  bool IsDeckOpen() const;
  // False for an empty Deck pile, else the face state of its first card: every card drawn this pass.
  bool IsDeckOneCardFinished() const;
  // False with fewer than 3 cards in the Deck pile, else the face state of its first card.
  bool IsDeckThreeCardsFinished() const;
  // Number of face-down cards in the Deck pile (the stock).
  int StockCount() const;

  // --- changes -------------------------------------------------------------------------------------
  // Moves the card idFrom and every card above it, as copies, onto the pile of idTo (a holder, its top
  // card or any card of it). False, and nothing changes, when either id is not found, when they are
  // equal, or when idFrom is not a card. No rule is tested and no card is turned.
  // idTo = DECK_PIVOT puts the cards back at the end of the Deck pile, keeping their face state: that
  // is how the undo of a move takes back a card that was the only card of the Deck pile (drawn, so
  // face up, it becomes the waste's top again).
  bool Move(int idFrom, int idTo);
  // Flips the face state of the card; an id that is not a card on the table changes nothing.
  void TurnCard(int id);
  // Sets the card's face state; false when the id is not a card on the table.
  bool SetOpenCard(int id, bool value);
  // Moves the card to the end of its own pile (as a copy); false when it is not a card on the table.
  bool MoveToEndList(int id);
  // Moves the card to the start of its own pile (as a copy, the others copied behind it); false when
  // it is not a card on the table.
  bool MoveToHomeList(int id);
  // The two cards exchange places while each place keeps its face state; both score flags become
  // false. False, and nothing changes, unless both ids are cards on the table.
  bool ChangeTwoCards(int id1, int id2);

  // --- deck cycle (offered to the game through Logic) ----------------------------------------------
  // One draw: the Deck pile's first card goes to the end face up and its id is returned (a single card
  // is turned where it lies); NULL_CARD and no change for an empty pile. Face states are not looked at:
  // the caller recycles a finished pass first.
  int GetNextDeckCard();
  // Takes one draw back: the last card of the Deck pile face down to the front. Nothing on an empty pile.
  void UndoShiftDeck();
  // Every card of the Deck pile gets face state isOpenCard; order unchanged. False turns the finished
  // waste back into the stock; true takes that back.
  void ReverseDeck(bool isOpenCard);

 private:
  static Conteiner CreateDeckContainer(CardList list);
  static Conteiner CreateThronContainer(int index, CardList list);
  static Conteiner CreateCommunityContainer(int index, CardList list);

  // Locate's index: the first place of every card id 0 … INDEXED_IDS - 1, rebuilt when stale. A hit is
  // checked against the table and a miss falls back to the scan, so a change made behind the table's
  // back (EditHolder, a card's id changed in place) is never answered wrongly.
  static constexpr int INDEXED_IDS = 64;
  void Changed() { indexFresh_ = false; }
  void RebuildIndex() const;
  Place Scan(int id) const;

  HolderArray holder;                              // the live table, by container index
  HolderArray fixHolder;                           // the table as dealt; only read after it is made
  Utils utils;                                     // this table's random source and id counter
  mutable std::array<Place, INDEXED_IDS> index{};  // Locate's index (see above)
  mutable bool indexFresh_ = false;                // the index matches the table
};

}  // namespace solitaire
