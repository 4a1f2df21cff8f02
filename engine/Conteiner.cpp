/*
 * Construction and SetElement take over the list they are handed along with its card objects,
 * while Copy calls Copy() on every entry, so a pile must hold no null pointers.
 */
#include "engine/Conteiner.h"

#include <utility>

namespace solitaire {

Conteiner::Conteiner(int holderId, CardList cards) : id(holderId), element(std::move(cards)) {}

Conteiner Conteiner::Copy() const {
  CardList cards;
  cards.reserve(element.size());
  for (const CardPtr& card : element) cards.push_back(card->Copy());
  return Conteiner(id, std::move(cards));
}

void Conteiner::SetElement(CardList list) { element = std::move(list); }

}  // namespace solitaire
