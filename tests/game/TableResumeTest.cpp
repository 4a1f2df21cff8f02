// Continue mode on the table: a game killed mid-play is back with the same layout, counters and undo
// history, its engine rebuilt from its own deal; damaged saves are dropped; a resumed game is laid
// out once.
#include <random>

// The full JSON library only for the cases that edit a saved layout record.
#include <nlohmann/json.hpp>

#include "game/GameStore.h"
#include "game/PlayerPrefAPI.h"
#include "game/StatsSettings.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/StoreFaults.h"
#include "tests/game/TableFixture.h"

namespace solitaire::test {
namespace {

using nlohmann::ordered_json;
using testsupport::DumpState;

// Plays `moves` undoable steps (taps on open cards and on the stock), each left to land.
void PlaySteps(TableSession& table, int moves, unsigned seed) {
  // A fixed seed makes the choice of taps repeatable: the same table and the same `seed` give the
  // same run of steps.
  std::mt19937 random(seed);
  int made = 0;
  // A tap may find no place for its card, so attempts are counted apart from steps made; the cap
  // of 200 ends a game that has run out of moves.
  for (int attempt = 0; made < moves && attempt < 200; ++attempt) {
    DumpState state = table.Dump();
    std::vector<int> open = TableSession::OpenCards(state);
    int before = state.undoDepth;
    // About one try in three goes to the stock, pile -100. The check for no open cards also keeps
    // the modulo below from dividing by zero.
    if (random() % 3 == 0 || open.empty()) {
      table.Run("tap-card -100");
    } else {
      table.Run("tap-card " + std::to_string(open[random() % open.size()]));
    }
    // The card has to land before the undo depth is read again, or a good step could be missed.
    table.Run("wait 0.6");
    // Only a deeper undo history counts as a step; a tap that changed nothing leaves `made` alone
    // and the loop tries again.
    if (table.Dump().undoDepth > before) ++made;
  }
  ASSERT_EQ(made, moves);
}

// Two sessions share one directory: the first plays and is killed, the second must find everything
// in storage. The undo and restart checks then compare with the first session's deal, which seed
// 99 would not produce.
TEST(TableResume, AKilledGameComesBackWithItsLayoutCountersAndUndoHistory) {
  std::filesystem::path dir = FreshDir("resume");
  DumpState saved, dealt;
  {
    TableSession table(dir, 11);
    table.Run("wait 2.5");
    dealt = table.Dump();
    PlaySteps(table, 3, 5);
    saved = table.Dump();
    table.Kill();
  }
  TableSession table(dir, 99);  // another seed: a fresh start would deal another game
  table.Run("wait 2.5");
  DumpState resumed = table.Dump();
  EXPECT_EQ(TableSession::Disagreement(resumed), "");
  EXPECT_EQ(resumed.view, saved.view);
  EXPECT_EQ(resumed.engine, saved.engine) << "the engine holds the saved table";
  EXPECT_EQ(resumed.counters.moves, saved.counters.moves);
  EXPECT_EQ(resumed.counters.score, saved.counters.score);
  EXPECT_EQ(resumed.undoDepth, 3);
  EXPECT_TRUE(resumed.isGameStarted) << "a resumed game with moves goes on as started";

  // An undo counts as a move itself, so the counter climbs while the history shrinks: with 3 moves
  // saved, the three undos give 4, 5 and 6.
  for (int i = 0; i < 3; ++i) {
    table.Manager().OnUndoPressed();
    table.Run("wait 0.6");
    DumpState state = table.Dump();
    ASSERT_EQ(TableSession::Disagreement(state), "") << "after undo " << i;
    EXPECT_EQ(state.counters.moves, saved.counters.moves + i + 1);
  }
  DumpState undone = table.Dump();
  EXPECT_EQ(undone.view, dealt.view) << "undo reaches the interrupted game's deal";
  EXPECT_EQ(undone.engine, dealt.engine);

  table.Manager().OnRestartPressed();
  table.Run("wait 2.5");
  DumpState restarted = table.Dump();
  EXPECT_EQ(TableSession::Disagreement(restarted), "");
  EXPECT_EQ(restarted.view, dealt.view) << "restart deals the interrupted game again";
  EXPECT_EQ(restarted.undoDepth, 0);
}

// The save must follow the emptied history: two steps are lost at the menu, one is made
// afterwards, so the resumed depth is 1 and not 3.
TEST(TableResume, AnUndoHistoryEmptiedOnTheWayToTheMenuStaysEmptyAfterTheNextStart) {
  std::filesystem::path dir = FreshDir("menu-undo");
  DumpState left;
  {
    TableSession table(dir, 11);
    table.Run("wait 2.5");
    PlaySteps(table, 2, 5);
    table.Run("tap-text Back");  // the menu: the game goes on without its undo history
    table.Run("tap-text Play");
    table.Run("wait 0.6");
    ASSERT_EQ(table.Dump().undoDepth, 0);
    PlaySteps(table, 1, 7);
    left = table.Dump();
    table.Kill();
  }
  TableSession table(dir, 99);
  table.Run("wait 2.5");
  DumpState resumed = table.Dump();
  EXPECT_EQ(TableSession::Disagreement(resumed), "");
  EXPECT_EQ(resumed.engine, left.engine);
  EXPECT_EQ(resumed.counters.moves, left.counters.moves);
  EXPECT_EQ(resumed.undoDepth, 1) << "only the step made after the menu can be undone";
  table.Manager().OnUndoPressed();
  table.Run("wait 0.6");
  // This second undo has nothing left to take back; the depth must stay at 0 and the view and the
  // engine must still agree.
  table.Manager().OnUndoPressed();
  table.Run("wait 0.6");
  DumpState undone = table.Dump();
  EXPECT_EQ(TableSession::Disagreement(undone), "");
  EXPECT_EQ(undone.undoDepth, 0);
}

// The count of games played and the saved layout part ways here: the count is stored as soon as
// the first move begins, while the layout still shows the untouched deal. Making that move again
// after the resume must therefore not raise the count a second time.
TEST(TableResume, ADealtTableIsSavedAndAFirstMoveCutOffInFlightComesBackToItCountedOnce) {
  std::filesystem::path dir = FreshDir("untouched");
  DumpState dealt;
  int playedBefore = 0;
  platform::StoreFaults::Install();
  {
    TableSession table(dir, 11);
    table.Run("wait 2.5");
    dealt = table.Dump();
    EXPECT_NE(PlayerPrefAPI::Current().LoadDataInMatch(), "") << "the dealt table is the saved game";
    const int type = table.Manager().GetManagerLogic().GetGameTypeIndex();
    playedBefore = StatsSettings::Instance(table.App()).Get(StatsType::gamesPlayed, type);
    table.Run("tap-card -100");  // the first move: killed while its card is still moving
    // A killed process writes nothing more: the clean end's own write of the counters is refused.
    platform::StoreFaults::FailWritesUnder(std::filesystem::absolute(dir).string());
    table.Kill();
    // Writes have to work again before the next session opens the same directory.
    platform::StoreFaults::Clear();
  }
  TableSession table(dir, 12);
  table.Run("wait 2.5");
  DumpState resumed = table.Dump();
  EXPECT_EQ(TableSession::Disagreement(resumed), "");
  EXPECT_EQ(resumed.view, dealt.view) << "the same deal, not another one";
  EXPECT_EQ(resumed.undoDepth, 0);
  const int type = table.Manager().GetManagerLogic().GetGameTypeIndex();
  StatsSettings& stats = StatsSettings::Instance(table.App());
  EXPECT_EQ(stats.Get(StatsType::gamesPlayed, type), playedBefore + 1) << "counted when the first move began";
  table.Run("tap-card -100");
  table.Run("wait 0.6");
  EXPECT_EQ(table.Dump().undoDepth, 1);
  EXPECT_EQ(stats.Get(StatsType::gamesPlayed, type), playedBefore + 1) << "and not again after the resume";
}

// One saved game as the two strings it is stored under; each case spoils one of them and keeps the
// other good.
struct DamagedCase {
  const char* name;
  std::string layout;
  std::string deal;
};

// One played game supplies a good layout and deal. Each case stores a spoiled copy in a new
// directory through a session that is then killed, and the next session there has to reject it.
TEST(TableResume, ADamagedSavedGameIsDroppedWithOneWarningAndAFreshDealIsDealt) {
  std::filesystem::path source = FreshDir("damaged-source");
  std::string goodLayout, goodDeal;
  {
    TableSession table(source, 11);
    table.Run("wait 2.5");
    PlaySteps(table, 2, 3);
    goodLayout = PlayerPrefAPI::Current().LoadDataInMatch();
    goodDeal = GameStore::Current().GetString(ContinueModeGame::DEAL_IN_MATCH_KEY);
    table.Kill();
  }
  ASSERT_FALSE(goodLayout.empty());
  auto replace = [](std::string text, const std::string& from, const std::string& to) {
    std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  };
  // The first card of the first pile, for the cases that break it.
  std::size_t idAt = goodLayout.find("\"dataCardResumes\":[{\"id\":") + 25;
  // `idAt` points just past the 25 characters searched for, so the id is the text up to the next
  // comma: from `{"id":14,` it takes "14".
  std::string firstId = goodLayout.substr(idAt, goodLayout.find(',', idAt) - idAt);
  // The layout with the cards of tableau pile -111 (six face down under one face up when dealt, and
  // untouched by the two moves or not) changed by `change`.
  auto pile111 = [&goodLayout](auto change) {
    // Each call parses the good layout anew, so one case's change does not carry over into
    // another.
    ordered_json layout = ordered_json::parse(goodLayout);
    for (auto& group : layout["private_ad"])
      if (group["id"] == -111) change(group["dataCardResumes"]);
    return layout.dump();
  };
  // The last entry is the top of the pile. Swapping the flags of the last two leaves an open card
  // covered by a closed one.
  const std::string faceDownOnFaceUp = pile111([](ordered_json& cards) {
    cards[cards.size() - 2]["isOpen"] = true;
    cards[cards.size() - 1]["isOpen"] = false;
  });
  const std::string reversed = pile111([](ordered_json& cards) {
    ordered_json turned = ordered_json::array();
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) turned.push_back(*it);
    cards = turned;
  });
  // Both sides went through the same parse and dump, so a difference comes from the changed cards
  // and not from formatting. Equal texts would mean that pile -111 was not found or not altered.
  ASSERT_NE(faceDownOnFaceUp, ordered_json::parse(goodLayout).dump());
  ASSERT_NE(reversed, ordered_json::parse(goodLayout).dump());
  // For the card saved twice, the first id becomes 1, or 2 if it already is 1, so the new id
  // always belongs to another card.
  const DamagedCase cases[] = {
      {"a face-down card on a face-up one", faceDownOnFaceUp, goodDeal},
      {"a reversed pile", reversed, goodDeal},
      {"not JSON", "{\"private_ad\":[", goodDeal},
      {"an unknown card id", replace(goodLayout, "{\"id\":" + firstId + ",", "{\"id\":77,"), goodDeal},
      {"a card saved twice",
       replace(goodLayout, "{\"id\":" + firstId + ",", std::string("{\"id\":") + (firstId == "1" ? "2" : "1") + ","),
       goodDeal},
      {"no deal saved with it", goodLayout, ""},
      {"a deal that does not parse", goodLayout, "{\"data1\":\"1:2\",\"data2\":\"\"}"},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::path dir = FreshDir("damaged");
    {
      TableSession writer(dir, 11);
      writer.Run("wait 2.5");
      // The writer's own deal has already been saved by now, so these two writes replace it and
      // not the other way round.
      PlayerPrefAPI::Current().SaveDataInMatch(c.layout);
      GameStore::Current().SetString(ContinueModeGame::DEAL_IN_MATCH_KEY, c.deal);
      writer.Kill();
    }
    // Capturing starts after the writer is gone, so only the resuming session's warnings are
    // counted.
    platform::LogCapture log;
    TableSession table(dir, 13);
    table.Run("wait 2.5");
    DumpState state = table.Dump();
    int warnings = 0;
    // Warnings that begin with "Audio" have nothing to do with the save and are left out.
    for (const auto& line : log.Lines())
      if (line.level == platform::LogLevel::Warning && line.text.rfind("Audio", 0) != 0) ++warnings;
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(TableSession::Disagreement(state), "");
    EXPECT_EQ(state.undoDepth, 0);
    EXPECT_TRUE(state.loadSuccess);
    // A fresh deal puts 1 to 7 cards on the seven tableau piles, 28 in all, which leaves 24 of the
    // 52 in the stock.
    EXPECT_EQ(state.ViewPile(-100).size(), 24u) << "a freshly dealt table";
    EXPECT_NE(PlayerPrefAPI::Current().LoadDataInMatch(), c.layout) << "the damaged save is gone";
    // Layout and deal must be replaced together, since a later resume rebuilds the engine from the
    // stored deal.
    EXPECT_EQ(GameStore::Current().GetString(ContinueModeGame::DEAL_IN_MATCH_KEY),
              ContinueModeGame::SavedDealJson(table.Manager().CurrentDeal()))
        << "the fresh deal is saved in its place";
  }
}

// The second session makes no move of its own before it goes to the menu and back, so the view
// must equal the one it resumed with, including the two steps of the killed session.
TEST(TableResume, AResumedUntouchedGameLeftForTheMenuIsContinuedNotLaidOutAgain) {
  std::filesystem::path dir = FreshDir("menu");
  {
    TableSession table(dir, 11);
    table.Run("wait 2.5");
    PlaySteps(table, 2, 9);
    table.Kill();
  }
  TableSession table(dir, 11);
  table.Run("wait 2.5");
  DumpState resumed = table.Dump();
  table.Manager().GeneralBackToMenu();
  GameFlowDispatcher::Instance()->FromMenuToGame();
  table.Run("wait 2.5");
  DumpState again = table.Dump();
  EXPECT_EQ(TableSession::Disagreement(again), "");
  EXPECT_EQ(again.view, resumed.view);
  EXPECT_TRUE(again.loadSuccess);
}

}  // namespace
}  // namespace solitaire::test
