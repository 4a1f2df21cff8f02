// Whole games through the commands and the real engine: seeded random play checked after every step,
// undone to the deal; and a deal's solution replayed by the list player until the game is won.

#include "commands/CommandBuilder.h"
#include "commands/CommandExecutor.h"
#include "commands/CommandListUpdater.h"
#include "tests/commands/Recorders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>

namespace solitaire::test {
namespace {

using ManagerUtils::CommandBuilder;

// Face-down cards come first in every tableau pile and in the Deck pile, tableau tops and foundation
// cards are face up, and each of the 52 cards lies on the table once. Empty when all holds.
std::string TableFault(const Data& table) {
  std::set<int> seen;
  std::ostringstream fault;
  for (int c = 0; c < Data::CONTAINER_COUNT; ++c) {
    const CardList& pile = table.Holder()[static_cast<std::size_t>(c)].element;
    bool faceUpSeen = false;
    for (const CardPtr& card : pile) {
      if (!seen.insert(card->id).second) fault << "card " << card->id << " twice; ";
      if (faceUpSeen && !card->isOpened)
        fault << "face-down card " << card->id << " over a face-up one in " << c << "; ";
      faceUpSeen = faceUpSeen || card->isOpened;
      if (c >= Data::THRON_MIN_INDEX && c <= Data::THRON_MAX_INDEX && !card->isOpened)
        fault << "closed foundation card; ";
    }
    if (c >= Data::COMMUNITY_MIN_INDEX && !pile.empty() && !pile.back()->isOpened)
      fault << "closed tableau top in " << c << "; ";
  }
  if (seen.size() != 52) fault << seen.size() << " cards on the table; ";
  return fault.str();
}

// Differences between the live table and the deal: places, face states and score flags.
std::string DiffFromDeal(const Data& table) {
  std::ostringstream diff;
  for (int c = 0; c < Data::CONTAINER_COUNT; ++c) {
    const CardList& live = table.Holder()[static_cast<std::size_t>(c)].element;
    const CardList& dealt = table.FixHolder()[static_cast<std::size_t>(c)].element;
    if (live.size() != dealt.size()) {
      diff << "container " << c << " holds " << live.size() << " cards, dealt " << dealt.size() << "; ";
      continue;
    }
    for (std::size_t e = 0; e < live.size(); ++e) {
      const Card& a = *live[e];
      const Card& b = *dealt[e];
      if (a.id != b.id || a.isOpened != b.isOpened || a.isMovedToThron != b.isMovedToThron ||
          a.isMovedToCommunity != b.isMovedToCommunity) {
        diff << "container " << c << " element " << e << " differs; ";
      }
    }
  }
  return diff.str();
}

// Plays random legal actions as the game controller would: taps and drops to a legal place, draws,
// recycles (at most three a game).
struct RandomGame {
  RandomGame(bool isOneCard, std::uint64_t seed)
      : engine(false, isOneCard, seed),
        view(log),
        manager(log, &engine),
        builder(engine, manager, view),
        oneCard(isOneCard),
        random(static_cast<std::mt19937::result_type>(seed)) {}

  // One random action; false when there is none.
  bool Step() {
    const ITableLayout& layout = engine.GetLogic().Layout();
    std::vector<std::pair<int, int>> moves;
    auto addMovesOf = [&](int id) {
      for (int dest : engine.GetLogic().FindAllPlaces(id)) moves.emplace_back(id, dest);
    };
    int wasteTop = layout.Top(ITableLayout::WASTE_PIVOT);
    if (wasteTop > 0) addMovesOf(wasteTop);
    std::vector<int> pile;
    for (int holderId : Data::COMMUNITY_PIVOTS) {
      layout.Pile(holderId, pile);
      for (int id : pile) {
        LayoutObject card;
        if (layout.Find(id, card) && card.isOpened) addMovesOf(id);
      }
    }
    for (int holderId : Data::THRON_PIVOTS) {
      int top = layout.Top(holderId);
      if (top > 0) addMovesOf(top);
    }
    bool canDraw = engine.DeckRestCardsCount() > 0;
    bool canRecycle = !canDraw && engine.DeckTotalCardsCount() > 0 && recycles < 3;
    std::size_t options = moves.size() + (canDraw ? 1 : 0) + (canRecycle ? 1 : 0);
    if (options == 0) return false;
    std::size_t pick = std::uniform_int_distribution<std::size_t>(0, options - 1)(random);

    if (pick < moves.size()) {
      auto [id, dest] = moves[pick];
      LayoutObject card, parent;
      layout.Find(id, card);
      bool parentOpen = layout.Find(card.parentId, parent) && parent.isOpened;
      executor.Execute(builder.CreateMoveCardAndTryOpenParentCommand(id, dest, card.parentId, parentOpen, true), true);
    } else if (canDraw) {
      int n = oneCard ? 1 : std::min(3, engine.DeckRestCardsCount());
      executor.Execute(builder.CreateShiftDeckCommand(n), true);
    } else {
      ++recycles;
      executor.Execute(builder.CreateTurnDeckCommand(), true);
    }
    return true;
  }

  Solitaire engine;
  Log log;
  RecordingView view;
  RecordingManager manager;
  CommandBuilder builder;
  CommandExecutor executor;
  bool oneCard;
  int recycles = 0;
  std::mt19937 random;
};

TEST(PlayAndUndo, RandomPlayKeepsTheTableSoundAndUndoingEverythingGivesBackTheDeal) {
  for (bool isOneCard : {true, false}) {
    for (std::uint64_t seed = 1; seed <= 25; ++seed) {
      SCOPED_TRACE(testing::Message() << (isOneCard ? "draw one" : "draw three") << ", seed " << seed);
      RandomGame game(isOneCard, seed);
      for (int step = 0; step < 150 && game.Step(); ++step) {
        std::string fault = TableFault(*game.engine.GetTable());
        ASSERT_EQ(fault, "") << "after step " << step;
      }
      while (game.executor.HasCommands()) game.executor.Unexecute();
      EXPECT_EQ(DiffFromDeal(*game.engine.GetTable()), "");
      EXPECT_EQ(game.manager.score, 0);
    }
  }
}

TEST(PlayAndUndo, ASolutionReplayedByTheListPlayerWinsTheGameWithoutPoints) {
  for (bool isOneCard : {true, false}) {
    SCOPED_TRACE(isOneCard ? "draw one" : "draw three");
    Solitaire engine(true, isOneCard, 7);
    Log log;
    RecordingView view(log);
    RecordingManager manager(log, &engine);
    CommandBuilder builder(engine, manager, view);
    CommandList list = builder.ConvertContractCommandToICommand(engine.GetSolution(), isOneCard);
    ASSERT_FALSE(list.empty());

    CommandListUpdater updater;
    int played = 0;
    int ended = 0;
    updater.ExecuteList(
        list, [&] { ++played; }, [&] { ++ended; });
    int lastFrame = CommandListUpdater::FRAME_STEP * (static_cast<int>(list.size()) + 2);
    for (int frame = 1; frame <= lastFrame; ++frame) updater.OnFrame(frame);

    EXPECT_EQ(played, static_cast<int>(list.size()));
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(engine.IsComplete());
    EXPECT_EQ(manager.score, 0);
  }
}

}  // namespace
}  // namespace solitaire::test
