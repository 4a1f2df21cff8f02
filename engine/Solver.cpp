/*
 * Searches for a solution by playing random progress moves and recording them. SolveAndBuild
 * exhausts the direct moves, then turns the stock until a move appears, and falls back on
 * SplitTrick when a round of turns brings none. The rules object works on the same table that the
 * moves change, so each search sees the latest position. The untouched deal receives only the card
 * swaps, which keeps it matched to the recorded steps.
 */
#include "engine/Solver.h"

#include <algorithm>

namespace solitaire {

using State = ContractCommand::State;

Solver::Solver(const Data& table, bool oneCardSet, bool autocomplete)
    : Solver(table, oneCardSet, autocomplete, Utils::ClockSeed()) {}

Solver::Solver(const Data& table, bool oneCardSet, bool autocomplete, std::uint64_t seed)
    : data(std::make_shared<Data>(table.Copy())),
      isOneCardSet(oneCardSet),
      isAutocomplete(autocomplete),
      dataOriginal(std::make_shared<Data>(table.Copy())),
      utils(seed) {
  // Assigned in the body because logic is declared before utils and is therefore constructed
  // first, when no seed could be drawn yet. Taking its seed from utils lets one seed fix the whole
  // attempt.
  logic = Logic(data, utils.NextSeed());
}

std::vector<ContractCommand> Solver::GetSolverMoves() {
  std::vector<ContractCommand> moves;
  auto addMovesOf = [&](int id) {
    scratch.clear();
    logic.FindSolverPlace(id, scratch);
    // A card with two places yields two entries, so the uniform pick in DeckAndCommunityMove
    // chooses it twice as often as a card with one.
    for (int place : scratch) moves.emplace_back(State::Move, id, place);
  };
  const Data::HolderArray& holder = data->Holder();
  if (data->IsDeckOpen()) addMovesOf(holder[Data::DECK_INDEX].element.back()->id);
  for (int c = Data::COMMUNITY_MIN_INDEX; c <= Data::COMMUNITY_MAX_INDEX; ++c) {
    const CardList& pile = holder[c].element;
    for (std::size_t e = 0; e < pile.size(); ++e) {
      if (pile[e]->isOpened) addMovesOf(pile[e]->id);
    }
  }
  return isAutocomplete ? AutocompleteFilter(moves) : moves;
}

std::vector<ContractCommand> Solver::AutocompleteFilter(const std::vector<ContractCommand>& hints) const {
  std::vector<ContractCommand> kept;
  for (const ContractCommand& hint : hints) {
    if (data->IdAnalizator(hint.idTo).isInThron) kept.push_back(hint);
  }
  return kept;
}

bool Solver::DeckAndCommunityMove() {
  std::vector<ContractCommand> hints = GetSolverMoves();
  if (hints.empty()) return false;
  ContractCommand h = utils.RandomElement(hints);
  // Only a tableau card is turned: the card a waste card "lies on" in the Deck pile is a stock card.
  Data::Place from = data->Locate(h.idFrom);
  if (from.Found() && from.conteiner >= Data::COMMUNITY_MIN_INDEX && from.element > 0) {
    const CardPtr& beneath = data->Holder()[from.conteiner].element[from.element - 1];
    // A face-up card beneath means that the move splits a run, and nothing is turned. Otherwise
    // the turn is recorded ahead of the move, the order that SolutionCheck::PlayTurn accepts for a
    // covered card.
    if (!beneath->isOpened) {
      int beneathId = beneath->id;
      data->TurnCard(beneathId);
      Record(ContractCommand(State::TurnCard, beneathId));
    }
  }
  if (!data->Move(h.idFrom, h.idTo)) return false;
  Record(h);
  return true;
}

bool Solver::DeckMove() {
  if (isOneCardSet) {
    // Recycling comes before the draw, so one call can record both a ReverseDeck and a draw.
    if (data->IsDeckOneCardFinished()) {
      data->ReverseDeck(false);
      Record(ContractCommand(State::ReverseDeck));
    }
    if (data->GetNextDeckCard() != Data::NULL_CARD) Record(ContractCommand(State::ShiftDeckOnece));
  } else {
    if (data->IsDeckThreeCardsFinished()) {
      data->ReverseDeck(false);
      Record(ContractCommand(State::ReverseDeck));
    }
    // The turn is recorded as one step whatever its size: a stock of 2 gives k = 2 and a single
    // ShiftDeckTwice. With k = 0 nothing is recorded.
    int k = std::min(data->StockCount(), THREE_CARD_DEAL);
    for (int i = 0; i < k; ++i) data->GetNextDeckCard();
    if (k == 3) Record(ContractCommand(State::ShiftDeckThird));
    if (k == 2) Record(ContractCommand(State::ShiftDeckTwice));
    if (k == 1) Record(ContractCommand(State::ShiftDeckOnece));
  }
  return DeckAndCommunityMove();
}

bool Solver::SplitTrick() {
  const CardList& deck = data->Holder()[Data::DECK_INDEX].element;
  if (deck.empty()) return false;
  std::vector<int> closed = FindAllCloseCardsInCommunity();
  // With 5 Deck cards and 8 face-down ones, 5 pairs are swapped. With no face-down card k is 0,
  // yet the result is still true; the attempt counter in SolveAndBuild ends such a loop.
  std::size_t k = std::min(deck.size(), closed.size());
  for (std::size_t i = 0; i < k; ++i) {
    int a = data->Holder()[Data::DECK_INDEX].element[i]->id;
    int b = utils.RandomElement(closed);
    // Removing the id keeps a tableau card from being picked for a second swap.
    closed.erase(std::find(closed.begin(), closed.end(), b));
    data->ChangeTwoCards(a, b);
    dataOriginal->ChangeTwoCards(a, b);
  }
  ++splitTricks;
  return true;
}

bool Solver::IsDeckOver() const { return data->Holder()[Data::DECK_INDEX].element.empty(); }

bool Solver::IsCommunityOver() const {
  for (int c = Data::COMMUNITY_MIN_INDEX; c <= Data::COMMUNITY_MAX_INDEX; ++c) {
    if (!data->Holder()[c].element.empty()) return false;
  }
  return true;
}

std::vector<int> Solver::FindAllCloseCardsInCommunity() const {
  std::vector<int> closed;
  for (int c = Data::COMMUNITY_MIN_INDEX; c <= Data::COMMUNITY_MAX_INDEX; ++c) {
    for (const CardPtr& card : data->Holder()[c].element) {
      if (!card->isOpened) closed.push_back(card->id);
    }
  }
  return closed;
}

bool Solver::SolveAndBuild() {
  auto overLimit = [&] { return static_cast<int>(commandStream.size()) > MAX_STEPS; };
  int attempts = 0;
  while (true) {
    while (DeckAndCommunityMove()) {
      attempts = 0;
      if (overLimit()) return false;
    }
    if (IsAllGameOkSolved()) return true;
    int n = static_cast<int>(data->Holder()[Data::DECK_INDEX].element.size());
    // Draw three gives up with one to three Deck cards as well, before trying a turn or a split
    // trick.
    if (isOneCardSet ? n == 0 : n <= THREE_CARD_DEAL) return false;
    bool moved = false;
    // In draw one, n draws go once round the pile; in draw three, 24 cards get up to 24 turns,
    // several passes. The limit is checked inside because turns that lead to no move are recorded
    // too.
    for (int i = 0; i < n && !moved; ++i) {
      moved = DeckMove();
      if (overLimit()) return false;
    }
    if (moved) {
      attempts = 0;
      continue;
    }
    if (!SplitTrick()) return false;
    // Any move resets the counter, so only a second split trick in a row without one ends the
    // attempt here.
    if (++attempts >= CARDS_TRICK_ATTEMPS) return false;
  }
}

}  // namespace solitaire
