/*
 * Replays recorded steps on a private table and reports the first broken rule as text, an empty
 * string meaning that the step was legal. Play picks a handler by the step's action, and each
 * handler runs its tests before it changes the table. The position carries over from step to step,
 * so steps must be played in order, and a step is judged only against what the earlier ones left.
 * CheckDeal belongs before the first step and CheckEnd after the last; FirstIllegalStep calls
 * neither, so its caller has to ask for them separately.
 */
#include "engine/SolutionCheck.h"

#include <algorithm>

namespace solitaire {

namespace {

using State = ContractCommand::State;

std::string Name(int id) { return "card " + std::to_string(id); }

bool IsRed(const Card& card) { return card.suit == 0 || card.suit == 1; }

// The suit a foundation container (1 … 4: -101 … -104) takes: hearts, diamonds, clubs, spades.
int SuitOfThronIndex(int conteiner) {
  // Indexed by distance from the first foundation: container 3 reads SUITS[2], which is 2, clubs.
  // The first two entries are the suits IsRed accepts.
  static constexpr int SUITS[] = {1, 0, 2, 3};
  return SUITS[conteiner - Data::THRON_MIN_INDEX];
}

}  // namespace

SolutionCheck::SolutionCheck(const CardList& deck, Draw drawRule) : data(CopyDeck(deck)), draw(drawRule) {}

int SolutionCheck::FirstIllegalStep(const CardList& deck, const std::vector<ContractCommand>& steps, Draw draw,
                                    std::string& why) {
  SolutionCheck check(deck, draw);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    why = check.Play(steps, i);
    // The loop index is zero-based, so 1 is added; that keeps 0 free to mean that every step was
    // legal. Play stops here because later steps would be judged on a wrong position.
    if (!why.empty()) return static_cast<int>(i) + 1;
  }
  return 0;
}

std::string SolutionCheck::CheckDeal() const {
  for (int c = Data::COMMUNITY_MIN_INDEX; c <= Data::COMMUNITY_MAX_INDEX; ++c) {
    const CardList& pile = data.Holder()[c].element;
    // Comparing e + 1 with the size, rather than e with size - 1, keeps the unsigned arithmetic
    // from wrapping on an empty pile.
    for (std::size_t e = 0; e + 1 < pile.size(); ++e) {
      if (pile[e]->isOpened) return Name(pile[e]->id) + " starts face up under another card";
    }
  }
  for (const CardPtr& card : data.Holder()[Data::DECK_INDEX].element) {
    if (card->isOpened) return Name(card->id) + " starts face up in the stock";
  }
  return {};
}

std::string SolutionCheck::Play(const std::vector<ContractCommand>& steps, std::size_t index) {
  const ContractCommand& step = steps[index];
  switch (step.action) {
    case State::Nothing: return {};
    case State::Move: return PlayMove(step);
    case State::TurnCard: return PlayTurn(steps, index);
    case State::ShiftDeckOnece:
    case State::ShiftDeckTwice:
    case State::ShiftDeckThird: return PlayDraw(step.DrawCount());
    case State::ReverseDeck: return PlayRecycle();
  }
  // Reached only when the action holds a number outside the cases above, as can happen when it was
  // converted from stored data.
  return "unknown action " + std::to_string(static_cast<int>(step.action));
}

std::string SolutionCheck::CheckEnd() const {
  int off = 0;
  for (int c = 0; c < Data::CONTAINER_COUNT; ++c) {
    // Stock, waste and tableau cards all count as off, so a game that is merely certain to be won
    // still fails.
    if (c < Data::THRON_MIN_INDEX || c > Data::THRON_MAX_INDEX) off += data.GetCountElementsInHolder(c);
  }
  if (off > 0) {
    return "the solution ends with " + std::to_string(off) + (off == 1 ? " card" : " cards") + " off the foundations";
  }
  return {};
}

CardList SolutionCheck::CopyDeck(const CardList& deck) {
  CardList copy;
  // The list holds pointers, so copying the list alone would leave both tables sharing cards, and
  // a turn played here would show in the caller's deck.
  for (const CardPtr& card : deck) copy.push_back(card->Copy());
  return copy;
}

std::string SolutionCheck::PlayMove(const ContractCommand& step) {
  IdResult from = data.IdAnalizator(step.idFrom);
  if (!from.isCard) return Name(step.idFrom) + " is not on the table";
  const Card& card = *from.card;
  const CardList& source = data.Holder()[from.conteinerIndex].element;
  if (!card.isOpened) return Name(card.id) + " is face down";
  // Stock and waste share one container whose last element is the waste top. Stock cards have
  // already been turned away by the face-down test.
  if (from.isInDeck && !from.isLast) return Name(card.id) + " is not the top of the waste";
  if (from.isInThron && !from.isLast) return Name(card.id) + " is not the top of its foundation";
  // Checks each neighbouring pair from the moved card up to the top of the pile: red 9, black 8,
  // red 7 passes, while red 9, black 7 fails on a rank difference of 2. For a card that is already
  // last the loop does not run.
  for (std::size_t e = static_cast<std::size_t>(from.elementIndex) + 1; e < source.size(); ++e) {
    const Card& lower = *source[e - 1];
    const Card& upper = *source[e];
    if (!upper.isOpened || lower.rank - upper.rank != 1 || IsRed(lower) == IsRed(upper)) {
      return "the cards on " + Name(card.id) + " are not a run";
    }
  }

  IdResult to = data.IdAnalizator(step.idTo);
  if (!to.isFind)
    return "target " + std::to_string(step.idTo) + " is not a foundation, a tableau pile or a card on them";
  // This also catches a target inside the run being moved, since that shares the container.
  if (to.conteinerIndex == from.conteinerIndex) return Name(card.id) + " is moved onto its own pile";
  const CardList& target = data.Holder()[to.conteinerIndex].element;
  // Has to be tested apart from the next line: the waste top is the last element of its container
  // and would pass as a valid top.
  if (to.isCard && to.isInDeck) return "target " + Name(step.idTo) + " lies in the stock or waste";
  if (to.isCard && !to.isLast) return "target " + Name(step.idTo) + " is not the top of its pile";

  bool toThron = to.isInThronBase || to.isInThron;
  if (toThron) {
    if (!from.isLast) return Name(card.id) + " carries other cards onto a foundation";
    if (card.suit != SuitOfThronIndex(to.conteinerIndex)) return Name(card.id) + " is not of that foundation's suit";
    // Foundations grow by one rank at a time from the ace, so the size gives the next rank: an
    // empty one expects 1, one with four cards expects 5.
    int expected = static_cast<int>(target.size()) + 1;
    if (card.rank != expected) {
      return Name(card.id) + " (rank " + std::to_string(card.rank) + ") does not follow on that foundation";
    }
  } else if (target.empty()) {
    if (!card.IsKing()) return Name(card.id) + " is not a king, yet goes to an empty tableau pile";
  } else {
    const Card& top = *target.back();
    if (!top.isOpened) return "target " + Name(top.id) + " is face down";
    if (top.rank - card.rank != 1 || IsRed(top) == IsRed(card)) {
      return Name(card.id) + " does not go on " + Name(top.id) + " (rank and colour)";
    }
  }
  // The only change to the table in this method. Everything above merely reads, so a rejected step
  // leaves the position intact.
  if (!data.Move(step.idFrom, step.idTo)) return "the table refused the move";
  return {};
}

std::string SolutionCheck::PlayTurn(const std::vector<ContractCommand>& steps, std::size_t index) {
  int id = steps[index].idFrom;
  IdResult card = data.IdAnalizator(id);
  if (!card.isCard) return Name(id) + " is not on the table";
  if (!card.isInCommunity) return Name(id) + " is not in a tableau pile";
  if (card.card->isOpened) return Name(id) + " is already face up";
  if (!card.isLast) {
    // The solver records the turn just before the move that uncovers the card.
    const CardList& pile = data.Holder()[card.conteinerIndex].element;
    int above = pile[static_cast<std::size_t>(card.elementIndex) + 1]->id;
    // Only the step directly after the turn can excuse a covered card, and it must move the card
    // lying right on it, taking along any run above. If that move breaks a rule itself, it is
    // reported as its own step.
    bool uncoveredNext =
        index + 1 < steps.size() && steps[index + 1].action == State::Move && steps[index + 1].idFrom == above;
    if (!uncoveredNext) return Name(id) + " is covered";
  }
  data.TurnCard(id);
  return {};
}

std::string SolutionCheck::PlayDraw(int count) {
  int stock = data.StockCount();
  if (stock == 0) return "a draw with the stock empty";
  // Draw one shows one card a draw; draw three a turn of three, or what is left when fewer are.
  const bool one = count == 1, turn = count == std::min(stock, 3);
  if (draw == Draw::One && !one) {
    return "a draw of " + std::to_string(count) + " in a draw-one game";
  }
  if (draw == Draw::Three && !turn) {
    return "a turn of " + std::to_string(count) + " with " + std::to_string(stock) + " cards in the stock";
  }
  if (draw == Draw::Either && !one && !turn) {
    return "a draw of " + std::to_string(count) + " with " + std::to_string(stock) + " cards in the stock";
  }
  for (int i = 0; i < count; ++i) data.GetNextDeckCard();
  return {};
}

std::string SolutionCheck::PlayRecycle() {
  int stock = data.StockCount();
  if (stock > 0) return "a recycle with " + std::to_string(stock) + " cards left in the stock";
  // The stock is known to be empty here, so whatever the container still holds is waste.
  if (data.GetCountElementsInHolder(Data::DECK_INDEX) == 0) return "a recycle of an empty waste";
  data.ReverseDeck(false);
  return {};
}

}  // namespace solitaire
