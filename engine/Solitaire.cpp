/*
 * Sets up one deal and answers questions about its table. A deal comes from a given card list,
 * from one random shuffle, or from repeated shuffles until the solver succeeds. In each case the
 * table state is put behind a shared pointer first and the rules object is then built on that same
 * pointer, so a move made through either is seen by both. The remaining methods look a card up by
 * id in that state, or walk its piles to produce a debugging listing.
 */
#include "engine/Solitaire.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace solitaire {

// Leaves the table pointer null, so calls that read the table need an object built by one of the
// other constructors.
Solitaire::Solitaire() = default;

// The logic initialiser reads the data member, not the parameter, which works because data is
// declared before logic in the class.
Solitaire::Solitaire(CardList deck, std::vector<ContractCommand> solution)
    : data(std::make_shared<Data>(std::move(deck))), logic(data), solutionCommands(std::move(solution)) {}

Solitaire::Solitaire(CardList deck, std::vector<ContractCommand> solution, std::uint64_t choiceSeed)
    : data(std::make_shared<Data>(std::move(deck))), logic(data, choiceSeed), solutionCommands(std::move(solution)) {}

Solitaire::Solitaire(bool isSolvedDeck, bool isOneCardSet)
    : Solitaire(isSolvedDeck, isOneCardSet, Utils::ClockSeed()) {}

Solitaire::Solitaire(bool isSolvedDeck, bool isOneCardSet, std::uint64_t seed) {
  Utils random(seed);
  if (isSolvedDeck) {
    BuildSolvedDeck(isOneCardSet, random);
  } else {
    data = std::make_shared<Data>(Utils(random.NextSeed()));
  }
  // Runs last because the rules need the finished table. Its seed follows those used for dealing,
  // so reordering the draws would change what a given seed produces.
  logic = Logic(data, random.NextSeed());
}

void Solitaire::BuildSolvedDeck(bool isOneCardSet, Utils& random) {
  // Each attempt draws two seeds, one for the deal and one for the solver. If the third attempt
  // succeeds, six are used and the rules get the seventh.
  for (int attempt = 0; attempt < MAX_DEAL_ATTEMPTS; ++attempt) {
    Data deal{Utils(random.NextSeed())};
    solver.emplace(deal, isOneCardSet, false, random.NextSeed());
    if (solver->SolveAndBuild()) {
      data = std::make_shared<Data>(solver->GetData());
      solutionCommands = solver->GetSolution();
      return;
    }
  }
  throw std::runtime_error("no solvable deal found in " + std::to_string(MAX_DEAL_ATTEMPTS) + " attempts");
}

std::vector<ContractCommand> Solitaire::GetCurrentSolution(bool isOneCardSet) {
  Solver autoSolver(*data, isOneCardSet, true, logic.GetUtils().NextSeed());
  if (autoSolver.SolveAndBuild()) return autoSolver.GetSolution();
  return {};
}

bool Solitaire::IsIdInThronOrThronBase(int id) const {
  IdResult result = data->IdAnalizator(id);
  return result.isInThron || result.isInThronBase;
}

bool Solitaire::IsIdInCommunityOrCommunityBase(int id) const {
  IdResult result = data->IdAnalizator(id);
  return result.isInCommunity || result.isInCommunityBase;
}

bool Solitaire::GetThronCardMove(int id) const {
  Data::Place place = data->Locate(id);
  // The short circuit keeps CardAt from being called with a place that was not found.
  return place.Found() && data->CardAt(place)->isMovedToThron;
}

void Solitaire::SetThronCardMove(int id, bool isMoved) {
  Data::Place place = data->Locate(id);
  if (place.Found()) data->CardAt(place)->isMovedToThron = isMoved;
}

bool Solitaire::GetCommunityCardMove(int id) const {
  Data::Place place = data->Locate(id);
  return place.Found() && data->CardAt(place)->isMovedToCommunity;
}

void Solitaire::SetCommunityCardMove(int id, bool isMoved) {
  Data::Place place = data->Locate(id);
  if (place.Found()) data->CardAt(place)->isMovedToCommunity = isMoved;
}

std::vector<DebugCard> Solitaire::GetAllCards() const {
  std::vector<DebugCard> cards;
  const Data::HolderArray& holder = data->Holder();
  for (int c = 0; c < Data::CONTAINER_COUNT; ++c) {
    const CardList& pile = holder[c].element;
    for (std::size_t e = 0; e < pile.size(); ++e) {
      const Card& card = *pile[e];
      DebugCard line;
      line.id = card.id;
      line.isOpened = card.isOpened;
      line.rank = DebugRank(card.rank);
      line.suit = DebugSuit(card.suit);
      line.zone = DebugZone(c);
      line.zoneIndex = DebugZoneIndex(c, card);
      line.indexInPile = c == Data::DECK_INDEX ? DebugDeckIndexInStack(static_cast<int>(e)) : static_cast<int>(e);
      cards.push_back(line);
    }
  }
  return cards;
}

int Solitaire::DebugZone(int zone) {
  if (zone == Data::DECK_INDEX) return 0;
  if (zone >= Data::THRON_MIN_INDEX && zone <= Data::THRON_MAX_INDEX) return 1;
  if (zone >= Data::COMMUNITY_MIN_INDEX && zone <= Data::COMMUNITY_MAX_INDEX) return 2;
  throw std::out_of_range("Out of raange zone");
}

int Solitaire::DebugZoneIndex(int zone, const Card& card) {
  if (zone == Data::DECK_INDEX) return card.isOpened ? 1 : 0;
  if (zone >= Data::THRON_MIN_INDEX && zone <= Data::THRON_MAX_INDEX) return zone - Data::THRON_MIN_INDEX;
  if (zone >= Data::COMMUNITY_MIN_INDEX && zone <= Data::COMMUNITY_MAX_INDEX) return zone - Data::COMMUNITY_MIN_INDEX;
  throw std::out_of_range("Out of range zone index");
}

int Solitaire::DebugDeckIndexInStack(int elementIndex) const {
  const CardList& deck = data->Holder()[Data::DECK_INDEX].element;
  if (elementIndex < 0 || elementIndex >= static_cast<int>(deck.size())) return -1;
  // Walks down to the first card of the run with the same face state. With three closed cards and
  // then two open ones, element 4 stops at start 3 and gives 1.
  int start = elementIndex;
  while (start > 0 && deck[start - 1]->isOpened == deck[elementIndex]->isOpened) --start;
  return elementIndex - start;
}

}  // namespace solitaire
