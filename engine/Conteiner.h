#pragma once
// One pile of the table: its holder id and its cards, bottom card first, top card last.

#include "engine/Card.h"

namespace solitaire {

class Conteiner {
 public:
  int id = -1;       // holder id of the pile (-100 Deck, -101 … -104 foundations, -105 … -111 tableau)
  CardList element;  // the pile's cards, bottom first; the pile owns the list (the cards are shared)

  Conteiner() = default;
  // Adopts the given list as the pile's list (no copy of the cards).
  Conteiner(int id, CardList element);

  // Same id and a new list holding a Copy() of every card, in order.
  Conteiner Copy() const;
  // Replaces the pile's list by the given one.
  void SetElement(CardList list);

  int Id() const { return id; }
  CardList& Element() { return element; }  // the live list, not a copy
  const CardList& Element() const { return element; }
};

}  // namespace solitaire
