#pragma once
// What the table view reports to the game controller: taps and drops of cards, taps on the stock and
// taps anywhere. Ids are card ids 1..52 and pile-holder ids (-100 stock, -300 waste, -101..-104
// foundations, -105..-111 tableau piles).

#include <vector>

namespace solitaire {

class CardItem;

class ICardActions {
 public:
  virtual ~ICardActions() = default;
  // A tap on a face-up card lying on `parent_id`.
  virtual void OnClickCard(int id, int parent_id) = 0;
  // The end of a drag of `id` (lying on `parent_id`); `nearest_cards_id` are the candidate targets,
  // nearest first. The controller must either move the card or put it back.
  virtual void OnDropCard(int id, int parent_id, const std::vector<int>& nearest_cards_id, CardItem* cardItem) = 0;
  // A tap on the stock while it holds face-down cards / while it is empty.
  virtual void OnClickDeck() = 0;
  virtual void OnTurnDeck() = 0;
  // Any press on the table.
  virtual void OnClickAnywhere() = 0;
};

}  // namespace solitaire
