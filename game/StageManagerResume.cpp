// [SECTION] resume: the engine of a saved game, and the engine's piles for comparing with the view.
#include <map>

#include "commands/CommandsPair.h"
#include "commands/MoveCardCommand.h"
#include "commands/MoveCardSolitCommand.h"
#include "commands/TurnCardCommand.h"
#include "commands/TurnCardSolitCommand.h"
#include "engine/CalendarParser.h"
#include "engine/Data.h"
#include "game/StageManager.h"
#include "platform/core/Log.h"
#include "settings/GameSettings.h"
#include "view/StageView.h"

namespace solitaire {
namespace {

using Piles = std::vector<std::pair<int, std::vector<std::pair<int, bool>>>>;

// The saved layout in the engine's form: the twelve containers, the Deck pile being the stock from
// its top (the next card drawn) down, then the waste bottom to top.
Piles EngineFormOf(const std::vector<DataCardResumeGroup>& layout) {
  std::map<int, std::vector<std::pair<int, bool>>> byHolder;
  for (const DataCardResumeGroup& group : layout)
    for (const DataCardResume& card : group.dataCardResumes) byHolder[group.id].emplace_back(card.id, card.isOpen);
  Piles piles;
  std::vector<std::pair<int, bool>> deck(byHolder[-100].rbegin(), byHolder[-100].rend());
  for (const auto& card : byHolder[-300]) deck.push_back(card);
  piles.emplace_back(Data::DECK_PIVOT, deck);
  for (int holder : Data::THRON_PIVOTS) piles.emplace_back(holder, byHolder[holder]);
  for (int holder : Data::COMMUNITY_PIVOTS) piles.emplace_back(holder, byHolder[holder]);
  return piles;
}

}  // namespace

Piles StageManager::EnginePiles() const {
  Piles piles;
  if (!solitaire) return piles;
  for (const Conteiner& container : solitaire->GetTable()->Holder()) {
    std::vector<std::pair<int, bool>> cards;
    for (const CardPtr& card : container.element) cards.emplace_back(card->id, card->isOpened);
    piles.emplace_back(container.id, cards);
  }
  return piles;
}

void StageManager::CreateCommand(int id, int near_id, int parent_id, int commandCase, bool isOpen) {
  if (!commandBuilder) {
    commandBuilder = std::make_unique<ManagerUtils::CommandBuilder>(*solitaire, *this, *viewer,
                                                                    continueMode_ ? continueMode_->Gate() : nullptr,
                                                                    [this] { return managerLogic->IsStandard(); });
  }
  CommandPtr command;
  if (commandCase == 2) {
    command = commandBuilder->CreateTurnDeckCommand();
  } else if (commandCase == 1) {
    // A draw of three recorded when fewer were left draws what the stock held.
    int n = parent_id == 1 ? 1 : std::min(3, solitaire->DeckRestCardsCount());
    command = n == 1 ? commandBuilder->CreateShiftDeckCommand() : commandBuilder->CreateShiftDeckCommand(n);
  } else {
    // The same command as the player's move, its points and score marks included, so that an undo
    // after the resume takes them back as it would have before.
    command = commandBuilder->CreateMoveCardAndTryOpenParentCommand(id, near_id, parent_id, isOpen, true);
  }
  executor.Execute(command, true);
}

bool StageManager::RebuildFromSaved(const std::vector<DataCardResumeGroup>& layout, const DataCardResumeGroup& clickLog,
                                    const SavedDeal& deal) {
  if (!solitaire || !viewer) return false;
  executor.Reset();
  // The steps are replayed on the engine alone, reading its own table; the screen is already laid out.
  engineReplay_ = true;
  solitaire->SetLayout(nullptr);
  // Steps below the undo floor are replayed and then forgotten by the undo history, as they were
  // when the game was left.
  const std::size_t floor = continueMode_ ? continueMode_->UndoFloor() : 0;
  for (std::size_t i = 0; i < clickLog.dataCardResumes.size(); ++i) {
    if (i == floor && floor > 0) executor.Reset();
    const DataCardResume& step = clickLog.dataCardResumes[i];
    int commandCase = step.TurnDeck() ? 2 : step.ShiftDeck() ? 1 : 0;
    CreateCommand(step.id, step.bestPlaceId, step.parentID, commandCase, step.isOpen);
  }
  if (floor > 0 && floor == clickLog.dataCardResumes.size()) executor.Reset();
  engineReplay_ = false;
  solitaire->SetLayout(viewer);

  Piles expected = EngineFormOf(layout);
  bool replayed = EnginePiles() == expected;
  if (!replayed) {
    platform::Log::Warning(
        "The saved steps do not lead to the saved table; the table is restored without its undo history");
    executor.Reset();
    std::map<int, CardPtr> cards;
    for (const CardPtr& card : CalendarParser::DeckParse(deal.data1)) cards[card->id] = card;
    Data::HolderArray& holder = solitaire->GetTable()->EditHolder();
    for (std::size_t c = 0; c < holder.size(); ++c) {
      CardList list;
      for (const auto& [id, open] : expected[c].second) {
        const CardPtr& card = cards[id];
        list.push_back(MakeCard(id, card->rank, card->suit, open));
      }
      holder[c].SetElement(std::move(list));
    }
  }
  for (int id = 1; id <= 52; ++id) {
    solitaire->SetThronCardMove(id, false);
    solitaire->SetCommunityCardMove(id, false);
  }
  for (int id : deal.thron) solitaire->SetThronCardMove(id, true);
  for (int id : deal.community) solitaire->SetCommunityCardMove(id, true);
  return replayed;
}

}  // namespace solitaire
