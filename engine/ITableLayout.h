#pragma once
// The live layout of the table as the move rules read it: which card lies on which, the tops of the
// piles and the face states. The table view implements it over its card objects during play; the
// engine's DataLayout implements it over a table state (the solver's, or the game's own when no view
// is attached). One rule set, two sources.
//
// Holder ids: -100 the stock, -300 the waste (WASTE_PIVOT), -101 … -104 the foundations (hearts,
// diamonds, clubs, spades), -105 … -111 the tableau piles 0 … 6. Card ids are the engine's.

#include "engine/LayoutObject.h"

#include <vector>

namespace solitaire {

class ITableLayout {
 public:
  static constexpr int STOCK_PIVOT = -100;
  static constexpr int WASTE_PIVOT = -300;

  virtual ~ITableLayout() = default;

  // Fills `out` with the object registered under `id` (a card or one of the holders above) and
  // returns true; returns false, leaving `out` unspecified, for an id the layout does not know.
  // A pile is a chain: the holder's childId is its bottom card, each card's childId the card above.
  virtual bool Find(int id, LayoutObject& out) const = 0;
  // The top object of the holder's pile: its top card, or the holder itself when the pile is empty.
  // -1 for an id that is not a holder.
  virtual int Top(int holderId) const = 0;
  // Number of cards in the holder's pile (the holder not counted); 0 for an id that is not a holder.
  virtual int Count(int holderId) const = 0;
  // Replaces `out` by the card ids of the holder's pile, bottom to top (holder excluded); empty for an
  // id that is not a holder.
  virtual void Pile(int holderId, std::vector<int>& out) const = 0;
};

}  // namespace solitaire
