#pragma once
// The interface through which the commands and the game controller drive the table view, by card and
// pile-holder ids (cards 1 … 52, holders -100 stock, -300 waste, -101 … -104 foundations,
// -105 … -111 tableau piles). The table view's adapter implements it.

#include "engine/Card.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace solitaire {

// The deal pattern: [row][pile], "0" a face-down card, "1" a face-up card, anything else no card.
using DealContract = std::array<std::array<std::string, 7>, 7>;

class IViewBaseCommands {
 public:
  virtual ~IViewBaseCommands() = default;

  // Builds the table for a new or resumed game: holders, the card objects of `startingCards` (the
  // first ends on top of the stock) and the deal by `dealContract`. `null_card` is not used.
  virtual void Init(int null_card, int deck_stack_holder, const std::array<int, 4>& foundation_stack_holder,
                    const std::array<int, 7>& tableau_stack_holder, const CardList& startingCards,
                    const DealContract& dealContract) = 0;
  // Restarts the same deal: the stock is rebuilt in `list` order (list[0] on top) and dealt again;
  // `callback` (may be empty) runs when the deal has been laid out.
  virtual void Restart(const std::vector<int>& list, std::function<void()> callback) = 0;
  // Moves card `id` (with the cards on it) onto `destination_id`; with `move_back_to_parent` the card
  // only travels there and back (the hint move).
  virtual void MoveCard(int id, int destination_id, bool animation, bool move_back_to_parent) = 0;
  // Shows the card face up (`isOpen`) or face down; opening a face-down card flips it.
  virtual void TurnCard(int id, bool isOpen) = 0;
  // Shakes the card (a refused tap).
  virtual void ShakeCard(int id) = 0;
  // Shakes the card when it is registered, else nothing (the stock hint).
  virtual void BlinkCard(int id) = 0;
  // Clears every highlight.
  virtual void UnblinkAll() = 0;
  // One card from the stock to the waste (`forward`) or back; returns the id of the card moved, 0 while
  // a saved game is being restored.
  virtual int ShiftDeck(bool forward) = 0;
  // Turns the waste over into the stock (`forward`) or takes that back; nothing while restoring.
  virtual void TurnDeck(bool forward) = 0;
};

}  // namespace solitaire
