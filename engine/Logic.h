#pragma once
// The rules object of the engine: may a card be dropped there, where does a tapped card go, which card
// did a moved card lie on, what is the hint, can a stock card still be played, is the game won or ready
// to finish itself. Rule questions read the live layout (ITableLayout); questions about the Deck pile
// or the kind of pile an id belongs to read the engine's table state. It also passes changes through
// to the table state.
//
// Ids the layout does not know get the "nothing" answer: false, NULL_CARD (-1) or an empty list.

#include "engine/ContractCommand.h"
#include "engine/Data.h"
#include "engine/DataLayout.h"
#include "engine/ITableLayout.h"
#include "engine/Utils.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace solitaire {

class Logic {
 public:
  // Nothing set: no table state; only assignment makes it usable.
  Logic();
  // Rules over `data`, reading its own layout (DataLayout) until SetLayout says otherwise; clock-seeded.
  explicit Logic(std::shared_ptr<Data> data);
  // The same with a seeded random source (place and hint choices become reproducible).
  Logic(std::shared_ptr<Data> data, std::uint64_t seed);

  // Reads `layout` (which must outlive its use here) for the rule questions from now on; nullptr goes
  // back to the table state's own layout. The table view attaches itself this way.
  void SetLayout(const ITableLayout* layout) { externalLayout_ = layout; }
  const ITableLayout& Layout() const { return externalLayout_ ? *externalLayout_ : ownLayout_; }
  const std::shared_ptr<Data>& GetData() const { return data; }
  Utils& GetUtils() { return utils; }

  // --- drop rule -----------------------------------------------------------------------------------
  // May card idFrom, with whatever lies on it, be put on object idTo: any of the four rules below.
  // Whether idTo is the top of its pile is not tested (the view only offers tops as targets).
  bool CanAttach(int idFrom, int idTo) const;
  // idTo is an empty tableau holder and idFrom a king.
  bool CanPutCardToCommunityBase(int idFrom, int idTo) const;
  // idTo is an empty foundation holder of idFrom's suit and idFrom an ace.
  bool CanPutCardToThronBase(int idFrom, int idTo) const;
  // idTo lies in a tableau pile, differs in colour and is one rank higher.
  bool CanPutCardToCommunityCards(int idFrom, int idTo) const;
  // idTo lies in a foundation, nothing lies on idFrom, same suit, idFrom one rank higher.
  bool CanPutCardToThronCards(int idFrom, int idTo) const;

  // The id of the object the card lies on when that object is a card (whatever its face state);
  // NULL_CARD when it lies on a holder.
  int ShouldOpenDownCard(int id) const;

  // --- places for a tapped card --------------------------------------------------------------------
  bool HasBetterPlace(int id);  // FindUserPlace(id) is not empty
  int GetBetterPlace(int id);   // a random element of FindUserPlace(id), or NULL_CARD
  // One kind of place only, the first that yields any: none for a holder; an ace's own foundation
  // (none once it lies on one); foundation tops it continues; the first empty tableau pile for a king,
  // else every tableau top it may go on.
  std::vector<int> FindAllPlaces(int id) const;
  std::vector<int> FindUserPlace(int id);  // FindAllPlaces shuffled
  // Places for a waste or tableau card that make progress (used by the stock test and the solver):
  // foundation cards for a waste card or a tableau top, an empty pile for a king that does not lie at
  // the bottom of a tableau pile, an ace's foundation, tableau cards for a waste card or for a tableau
  // card that uncovers a face-down card or empties its pile. Empty for a foundation card.
  std::vector<int> FindSolverPlace(int id);
  // The same, appended to `out` (the solver reuses one buffer).
  void FindSolverPlace(int id, std::vector<int>& out);
  std::vector<int> FindPlacesInThronBase(int id) const;      // the foundation holder of the card's suit
  std::vector<int> FindPlacesInThron(int id) const;          // foundation tops the card continues
  std::vector<int> FindPlacesInCommunityBase(int id) const;  // the first empty tableau holder, if any
  std::vector<int> FindPlacesInCommunity(int id) const;      // tableau tops one rank higher, other colour

  // --- hints ---------------------------------------------------------------------------------------
  // At most one Move step: the waste top to a foundation; an ace on a tableau top to its foundation, or
  // the waste top onto a tableau top; a face-up tableau card onto another pile's top. Never a king to
  // an empty pile nor a tableau card other than an ace to a foundation.
  std::vector<ContractCommand> GetHints() const;
  // A Move from the waste top to each of its FindSolverPlace targets; empty without a waste top.
  std::vector<ContractCommand> GetDeckCardHints();
  // Can a card of the Deck pile still be played: tests every card (draw one) or the cards that each
  // turn of three would show (indexes 2, 5, 8, … and the last), each judged as the top of the waste.
  bool HasHintInDeck(bool isOneCardSet);
  // The last face-down card of the Deck pile (the last card the stock will deal), else DECK_PIVOT.
  int GetLastClosedCardInDeck() const;

  // --- game state ----------------------------------------------------------------------------------
  bool IsComplete() const;                 // all four foundation tops are kings
  bool IsCommunityHasAllOpenCard() const;  // every tableau card face up, stock and waste empty
  bool IsDeckEmpty() const;                // nothing lies on the stock holder
  bool IsDeckOpenedAllCards() const;       // IsDeckEmpty, or every Deck card face up
  int DeckRestCardsCount() const;          // cards on the stock holder
  int DeckTotalCardsCount() const;         // cards in the engine's Deck pile

  // --- changes, passed to the table state ----------------------------------------------------------
  bool SetOpenCard(int id, bool value) { return data->SetOpenCard(id, value); }
  bool Move(int idFrom, int idTo) { return data->Move(idFrom, idTo); }
  void TurnCard(int id) { data->TurnCard(id); }
  int GetNextDeckCard() { return data->GetNextDeckCard(); }
  void UndoShiftDeck() { data->UndoShiftDeck(); }
  void ReverseDeck(bool isOpenCard) { data->ReverseDeck(isOpenCard); }

 private:
  // FindAllPlaces into `out`; `asDrawn` judges a Deck card as the top of the waste (nothing on it).
  void CollectAllPlaces(int id, bool asDrawn, std::vector<int>& out) const;
  void CollectSolverPlaces(int id, bool asDrawn, std::vector<int>& out);
  void CollectPlacesInThron(const LayoutObject& card, bool free, std::vector<int>& out) const;
  void CollectPlacesInCommunity(const LayoutObject& card, std::vector<int>& out) const;
  bool Find(int id, LayoutObject& out) const { return Layout().Find(id, out); }
  // The foundation holder that takes `suit` (-101 hearts, -102 diamonds, -103 clubs, -104 spades).
  static int ThronOfSuit(int suit);

  std::shared_ptr<Data> data;                     // the table state the rules work on
  Utils utils;                                    // this rules object's random source
  DataLayout ownLayout_{nullptr};                 // the table state's own layout
  const ITableLayout* externalLayout_ = nullptr;  // an attached layout (the view), or none
  std::vector<int> places;                        // scratch list of FindSolverPlace
};

}  // namespace solitaire
