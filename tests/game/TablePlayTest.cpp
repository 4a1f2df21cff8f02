// The table scene played through real input: the deal, taps, drags, the stock, undo, and random play
// at any moment (during the deal, mid-flight, released off-screen) with engine and view compared
// after every step.
#include <cstdio>
#include <cstdlib>
#include <random>

#include "platform/core/Log.h"
#include "settings/SoundSettings.h"
#include "settings/TextAsset.h"
#include "tests/game/TableFixture.h"
#include "view/CardItemsDeck.h"
#include "widgets/Sound.h"
#include "widgets/SoundSource.h"

namespace solitaire::test {
namespace {

using testsupport::DumpState;

TEST(TablePlay, TheAppOpensOnADealtTableWhereEngineAndViewAgree) {
  TableSession table(FreshDir("dealt"));
  table.Run("wait 2.5");
  DumpState state = table.Dump();
  EXPECT_EQ(state.scene, "Stage");
  EXPECT_TRUE(state.loadSuccess);
  EXPECT_EQ(TableSession::Disagreement(state), "");
  EXPECT_EQ(state.ViewPile(-100).size(), 24u);
  for (int pile = 0; pile < 7; ++pile) {
    const auto& cards = state.ViewPile(-105 - pile);
    SCOPED_TRACE("pile " + std::to_string(pile));
    ASSERT_EQ(cards.size(), static_cast<std::size_t>(pile + 1));
    for (int row = 0; row <= pile; ++row) EXPECT_EQ(cards[static_cast<std::size_t>(row)].faceUp, row == pile);
  }
  EXPECT_EQ(state.counters, (testsupport::Counters{0, 0, 0}));
  EXPECT_FALSE(state.viewAnimating);
}

TEST(TablePlay, WithoutAUsableDealListADealIsMadeAndSolvedOnTheSpot) {
  struct Case {
    const char* name;
    std::string list;
  };
  const Case cases[] = {{"an empty list", ""}, {"a list of lines that do not parse", "1:2:3\r\nx\r\n9:9\r\ny\r\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::LogCapture log;
    TableSession table(FreshDir("no-deals"));
    auto list = std::make_shared<TextAsset>(TextAsset{"deals", c.list});
    GameSettings::Instance(table.App()).textAssetOneCard = list;
    GameSettings::Instance(table.App()).textAssetThreeCards = list;
    table.Run("wait 2.5");
    DumpState state = table.Dump();
    EXPECT_EQ(TableSession::Disagreement(state), "");
    EXPECT_EQ(state.ViewPile(-100).size(), 24u);
    EXPECT_FALSE(GameSettings::Instance(table.App()).calendarData[1].empty())
        << "the made deal comes with its solution";
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "The deal list holds no usable deal"));
  }
}

TEST(TablePlay, AMoveByTapAndByDragScoresAndARefusedDropPutsTheCardBack) {
  TableSession table(FreshDir("moves"));
  table.Run("wait 2.5");
  StageManager& manager = table.Manager();
  // A move the rules allow, made by a drag, then undone and made again by a tap.
  std::vector<ContractCommand> hints = manager.GetHints();
  auto move = std::find_if(hints.begin(), hints.end(),
                           [](const ContractCommand& h) { return h.action == ContractCommand::State::Move; });
  if (move == hints.end()) GTEST_SKIP() << "this deal opens without a tableau move";
  int expected = manager.GetSolitaire()->IsIdInThronOrThronBase(move->idTo) ? 10 : 5;
  table.Run("drag-card " + std::to_string(move->idFrom) + " " + std::to_string(move->idTo));
  table.Run("wait 0.5");
  DumpState state = table.Dump();
  EXPECT_EQ(TableSession::Disagreement(state), "");
  EXPECT_EQ(state.counters.moves, 1);
  EXPECT_EQ(state.counters.score, expected);
  EXPECT_EQ(state.undoDepth, 1);

  manager.OnUndoPressed();
  table.Run("wait 0.5");
  state = table.Dump();
  EXPECT_EQ(TableSession::Disagreement(state), "");
  EXPECT_EQ(state.counters.moves, 2) << "an undo counts as a move";
  EXPECT_EQ(state.counters.score, 0) << "the undo takes the points back";

  table.Run("tap-card " + std::to_string(move->idFrom));
  table.Run("wait 0.5");
  state = table.Dump();
  EXPECT_EQ(TableSession::Disagreement(state), "");
  EXPECT_EQ(state.counters.moves, 3);
  EXPECT_EQ(state.undoDepth, 1);

  // A drop the rules refuse: a tableau top onto a foundation it cannot join is put back.
  for (int id : TableSession::OpenCards(state)) {
    CardItem* card = table.View().FindCardItem(id);
    if (card->childCard || card->FirstCard()->Id == -300 || card->Ace()) continue;
    int parent = card->parentCard->Id;
    table.Run("drag-card " + std::to_string(id) + " -101");
    table.Run("wait 0.5");
    DumpState after = table.Dump();
    EXPECT_EQ(TableSession::Disagreement(after), "");
    EXPECT_EQ(card->parentCard->Id, parent);
    EXPECT_EQ(after.undoDepth, 1) << "a refused drop records nothing";
    EXPECT_EQ(after.counters.moves, 3);
    EXPECT_TRUE(LiesAt(card->GetNode().LocalPosition(), table.View().GetOffset(card->parentCard)))
        << "the card is back in its place";
    break;
  }
}

struct StockCase {
  const char* name;
  bool oneCard;
  bool vegas;
  bool cumulative;
  int recyclesAllowed;  // -1: no limit
};

// The stock taken by a finger (tap-card on it) and by the draw shortcut (Space in a window), which
// must do exactly the same.
TEST(TablePlay, DrawAndRecycleFollowTheDrawModeAndTheVegasLimits) {
  const StockCase cases[] = {
      {"draw one, standard", true, false, false, -1},
      {"draw three, standard", false, false, false, -1},
      {"draw three, Vegas", false, true, false, 2},
      {"draw one, Vegas cumulative", true, false, true, 0},
  };
  for (const char* stock : {"tap-card -100", "shortcut draw"})
    for (const StockCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", " + stock);
      TableSession table(FreshDir(std::string("stock-") + (c.oneCard ? "1" : "3") + (c.vegas ? "v" : "") +
                                  (c.cumulative ? "c" : "") + (stock[0] == 's' ? "-key" : "")));
      table.Run("wait 2.5");
      GameSettings& settings = table.Settings();
      settings.isOneCardSet = c.oneCard;
      settings.isStandardSet = !c.vegas && !c.cumulative;
      settings.isVegasSet = c.vegas;
      settings.isCumulativeVegasSet = c.cumulative;
      table.Continue().ClearAllDataCard(true);
      table.Manager().OnNewGamePressed();
      table.Run("wait 2.5");
      int draws = c.oneCard ? 24 : 8;
      for (int i = 0; i < draws; ++i) table.Run(stock);
      table.Run("wait 0.6");
      DumpState state = table.Dump();
      ASSERT_EQ(TableSession::Disagreement(state), "");
      EXPECT_EQ(state.ViewPile(-100).size(), 0u);
      EXPECT_EQ(state.ViewPile(-300).size(), 24u);
      EXPECT_EQ(state.undoDepth, draws) << "one undoable step per tap, three cards at a time in draw three";
      int recycles = 0;
      for (int attempt = 0; attempt < 3; ++attempt) {
        table.Run(stock);  // the empty stock: a recycle
        table.Run("wait 0.6");
        state = table.Dump();
        ASSERT_EQ(TableSession::Disagreement(state), "");
        if (state.ViewPile(-100).size() == 24u) {
          ++recycles;
          for (int i = 0; i < draws; ++i) table.Run(stock);
          table.Run("wait 0.6");
        }
      }
      EXPECT_EQ(recycles, c.recyclesAllowed < 0 ? 3 : c.recyclesAllowed);
      EXPECT_EQ(table.Settings().countDeckTurn, recycles);
      if (c.cumulative) {
        EXPECT_FALSE(CardItemsDeck::instance()->DeckImageRefresh()) << "the stock shows it is locked";
      }
      // Undo back through the recycles: the count and the table follow.
      int depth = table.Dump().undoDepth;
      for (int i = 0; i < depth; ++i) {
        table.Manager().OnUndoPressed();
        table.Run("frames 3");
        ASSERT_EQ(TableSession::Disagreement(table.TableState()), "") << "after undo " << i;
      }
      table.Run("wait 0.6");
      EXPECT_EQ(table.Settings().countDeckTurn, 0);
      EXPECT_EQ(table.Dump().ViewPile(-100).size(), 24u);
    }
}

// The new-game sound: the deal laid out while the saved game is still being checked (the first one
// of a start) is silent; a deal once the game is ready is heard.
TEST(TablePlay, TheNewGameSoundWaitsUntilTheGameIsReady) {
  TableSession table(FreshDir("deal-sound"));
  SoundSource* source = Sound::Instance(table.App()).Source();
  ASSERT_NE(source, nullptr);
  table.Run("wait 2.5");
  ASSERT_TRUE(table.Continue().LoadSuccess());
  EXPECT_EQ(source->PlayCount(), 0) << "the first deal came before the game was ready";
  table.Continue().ClearAllDataCard(true);
  table.Manager().OnNewGamePressed();
  table.Run("wait 0.5");
  EXPECT_EQ(source->CurrentClip(), SoundSettings::Instance(table.App()).startNew);
}

// Seeded random play through real input at any moment, engine and view compared after every line.
// CI plays seeds 1-3; SOLITAIRE_TABLE_RANDOM_SEEDS=FIRST-LAST plays that range instead.
TEST(TablePlay, RandomInputAtAnyMomentNeverPutsEngineAndViewApart) {
  std::vector<std::uint64_t> seeds = {1, 2, 3};
  if (const char* range = std::getenv("SOLITAIRE_TABLE_RANDOM_SEEDS")) {
    unsigned first = 0, last = 0;
    if (std::sscanf(range, "%u-%u", &first, &last) == 2) {
      seeds.clear();
      for (unsigned s = first; s <= last; ++s) seeds.push_back(s);
    }
  }
  for (std::uint64_t seed : seeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TableSession table(FreshDir("random" + std::to_string(seed)), seed);
    std::mt19937 random(static_cast<unsigned>(seed));
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // The scene's first frame builds the table's nodes; the holders get their ids and places when the
    // first game is laid out, on a following frame. Input by id starts there, with the deal.
    for (int frame = 0; frame < 10 && !table.View().FindCardItem(-100); ++frame) table.Run("frames 1");
    ASSERT_NE(table.View().FindCardItem(-100), nullptr) << "the first game is laid out within 10 frames";
    ASSERT_TRUE(table.View().IsDealing()) << "random input starts during the deal";
    for (int step = 0; step < 160; ++step) {
      DumpState state = table.TableState();
      std::vector<int> open = TableSession::OpenCards(state);
      std::string line;
      switch (pick(10)) {
        case 0:
        case 1: line = "tap-card -100"; break;
        case 2:
        case 3:
        case 4:
          if (!open.empty())
            line = "tap-card " + std::to_string(open[static_cast<std::size_t>(pick(static_cast<int>(open.size())))]);
          break;
        case 5:
        case 6:
          if (!open.empty())
            line = "drag-card " + std::to_string(open[static_cast<std::size_t>(pick(static_cast<int>(open.size())))]) +
                   " " + std::to_string(-101 - pick(11));
          break;
        case 7: line = "drag 540 900 2000 -300 0.1"; break;  // released off the screen
        case 8: table.Manager().OnUndoPressed(); break;
        default: line = pick(2) ? "frames 1" : "wait 0.4"; break;
      }
      if (!line.empty()) table.Run(line);
      ASSERT_EQ(TableSession::Disagreement(table.TableState()), "") << "after step " << step << " '" << line << "'";
    }
    table.Run("wait 1.5");
    DumpState state = table.Dump();
    EXPECT_EQ(TableSession::Disagreement(state), "");
    EXPECT_FALSE(state.viewAnimating) << "no card is left travelling";
    // Every card rests where its pile puts it.
    for (const auto& [id, card] : table.View().Registry()) {
      if (card->isRoot || !card->parentCard) continue;
      EXPECT_TRUE(LiesAt(card->GetNode().LocalPosition(), table.View().GetOffset(card->parentCard))) << "card " << id;
    }
    // Undo of everything returns to the deal.
    while (table.Manager().Executor().HasCommands()) {
      table.Manager().OnUndoPressed();
      table.Run("frames 2");
    }
    table.Run("wait 1");
    state = table.Dump();
    EXPECT_EQ(TableSession::Disagreement(state), "");
    table.Manager().GetSolitaire()->Restart();
    DumpState dealt = table.Dump();
    EXPECT_EQ(dealt.hasEngine, state.hasEngine);
    EXPECT_EQ(dealt.engine, state.engine) << "undoing everything gives the dealt table";
  }
}

}  // namespace
}  // namespace solitaire::test
