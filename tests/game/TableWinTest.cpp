// The win on the table, in-process: after the win window the card dance plays over the hidden table
// and a tap ends it once, then the result window and "New Game" deal a clean table; the salute of a
// card that lands on a foundation (and none for an undo or a refused drop); the engine's choices
// repeat with the device's seed; the stars of the win and result windows are drawn whole (with
// SOLITAIRE_LOOK_SHOTS set to a folder, their frames are written there to look at).
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>

#include "engine/Solitaire.h"
#include "hud/DanceIniter.h"
#include "hud/DanceManager.h"
#include "platform/render/PngFile.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/TableFixture.h"
#include "widgets/ParticleBurst.h"

namespace solitaire::test {
namespace {

using testsupport::DumpState;
using State = ContractCommand::State;

// The cards whose salute burst is playing now.
std::set<int> Saluting(TableSession& table) {
  std::set<int> ids;
  table.App().GetWorld().ForEachNode([&](platform::Node& node) {
    auto* burst = node.GetComponent<ParticleBurst>();
    platform::Node* card = node.Parent();
    CardItem* item = card ? card->GetComponent<CardItem>() : nullptr;
    if (burst && item && burst->IsPlaying()) ids.insert(item->Id);
  });
  return ids;
}

int FoundationCards(TableSession& table) {
  int n = 0;
  for (CardItem* holder : table.View().foundationStacks) n += static_cast<int>(holder->getChildCardsList().size());
  return n;
}

int ShownTableCards(TableSession& table) {
  int shown = 0;
  for (const auto& [id, card] : table.View().Registry())
    if (!card->isRoot && card->GetNode().ActiveInHierarchy()) ++shown;
  return shown;
}

TEST(TableWin, TheDanceFollowsTheWinWindowATapEndsItAndNewGameDealsACleanTable) {
  TableSession table(FreshDir("dance"), 31);
  table.Run("wait 2.5");
  const int figure = table.Settings().danceCurrentCounter;
  PlaySolution(table, [] { return false; });
  table.Run("wait 1");
  DumpState state = table.Dump();
  ASSERT_TRUE(state.isGameWin);
  EXPECT_FALSE(state.Bool("dance/playing")) << "the win window comes first";
  ASSERT_EQ(state.windows.size(), 1u);

  table.Run("wait 4.5");
  state = table.Dump();
  EXPECT_TRUE(state.windows.empty()) << "the win window closed itself";
  EXPECT_TRUE(state.Bool("dance/playing"));
  EXPECT_EQ(state.Int("dance/figure"), figure);
  EXPECT_EQ(state.Int("dance/nextFigure"), (figure + 1) % table.Settings().danceTotalCounter);
  EXPECT_EQ(state.Int("dance/cardsShown"), 52);
  EXPECT_EQ(ShownTableCards(table), 0) << "the table's cards make way for the dancers";
  EXPECT_TRUE(state.Bool("hud/blocker")) << "a tap anywhere ends the dance";

  table.Run("tap 540 700");
  table.Run("frames 2");
  state = table.Dump();
  EXPECT_EQ(state.String("dance/phase"), "flyingOut");
  ASSERT_EQ(state.String("result/kind"), "result") << testing::PrintToString(state.windows);
  EXPECT_FALSE(state.Bool("hud/blocker"));
  table.Run("wait 1");
  state = table.Dump();
  EXPECT_EQ(state.String("dance/phase"), "idle");
  EXPECT_EQ(state.Int("dance/cardsShown"), 0);
  EXPECT_EQ(state.windows.size(), 1u) << "the fly-out's end opens no second result window";

  table.Run("tap-text New Game");
  table.Run("wait 2.5");
  state = table.Dump();
  EXPECT_FALSE(state.isGameWin);
  EXPECT_EQ(TableSession::Disagreement(state), "");
  EXPECT_EQ(state.ViewPile(-100).size(), 24u) << "a new deal";
  EXPECT_EQ(ShownTableCards(table), 52) << "every card of the new deal is on the screen";
  EXPECT_EQ(state.counters, (testsupport::Counters{0, 0, 0}));
  EXPECT_EQ(state.undoDepth, 0);
  EXPECT_TRUE(state.windows.empty());
  EXPECT_EQ(state.Int("dance/cardsShown"), 0);
}

TEST(TableWin, TheCelebrationFinishesOnceWhicheverEndsItAndANewDealCutsItShort) {
  TableSession table(FreshDir("dance-ends"), 32);
  table.Run("wait 2.5");
  const std::array<platform::Rect, 4> foundations = {
      table.View().foundationStacks[1]->GetNode().WorldRect(), table.View().foundationStacks[0]->GetNode().WorldRect(),
      table.View().foundationStacks[2]->GetNode().WorldRect(), table.View().foundationStacks[3]->GetNode().WorldRect()};
  struct Case {
    const char* name;
    std::vector<std::string> lines;  // after the start
    int finished;                    // finishing actions run
    bool playing;                    // the dance still plays at the end
  };
  const Case cases[] = {
      {"a tap 1 s in, then the fly-out's end", {"wait 1", "tap 540 700", "wait 1"}, 1, false},
      {"two quick taps", {"wait 0.5", "tap 540 700", "tap 540 700", "wait 1"}, 1, false},
      {"the dance's own end, then a tap", {"wait 24", "tap 540 700"}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int finished = 0;
    table.Manager().Hud().ShowDance(foundations, [&finished] { ++finished; });
    table.Run("frames 2");
    ASSERT_TRUE(table.Manager().Hud().DancePlaying());
    for (const std::string& line : c.lines) table.Run(line);
    EXPECT_EQ(finished, c.finished);
    EXPECT_EQ(table.Manager().Hud().DancePlaying(), c.playing);
    EXPECT_EQ(table.Dump().Int("dance/cardsShown"), 0);
  }
  // A new deal during the dance: nothing of it is left and its finishing action never runs.
  int finished = 0;
  table.Manager().Hud().ShowDance(foundations, [&finished] { ++finished; });
  table.Run("wait 3");
  table.Manager().GeneralNewGame();
  table.Run("frames 1");
  EXPECT_FALSE(table.Manager().Hud().DancePlaying());
  EXPECT_EQ(table.Dump().Int("dance/cardsShown"), 0);
  table.Run("settle");  // the new deal blocks the HUD while it plays
  EXPECT_FALSE(table.Dump().Bool("hud/blocker"));
  table.Run("wait 30");
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(TableSession::Disagreement(table.Dump()), "");
}

TEST(TableWin, TheNextFigureIsStoredWhenTheDanceStarts) {
  std::filesystem::path dir = FreshDir("dance-kill");
  int figure = 0;
  {
    TableSession table(dir, 35);
    table.Run("wait 2.5");
    figure = table.Settings().danceCurrentCounter;
    PlaySolution(table, [] { return false; });
    table.Run("wait 5.5");
    ASSERT_TRUE(table.Manager().Hud().DancePlaying());
    table.Kill();  // killed during the dance
  }
  TableSession again(dir, 36);
  EXPECT_EQ(again.Settings().danceCurrentCounter, (figure + 1) % again.Settings().danceTotalCounter);
}

TEST(TableWin, WithTheCongratulationsOffTheResultWindowFollowsTheWinWindow) {
  TableSession table(FreshDir("no-dance"), 33);
  table.Run("wait 2.5");
  table.Settings().isCongratsScreenSet = false;
  PlaySolution(table, [] { return false; });
  table.Run("wait 5.5");
  DumpState state = table.Dump();
  ASSERT_TRUE(state.isGameWin);
  EXPECT_FALSE(state.Bool("dance/playing"));
  EXPECT_EQ(state.String("result/kind"), "result");
  EXPECT_EQ(ShownTableCards(table), 52) << "no dance, so the table stays as it was won";
}

// Output pixels of a node's rectangle: left, top, right, bottom (exclusive), y down.
struct PixelBox {
  int x0, y0, x1, y1;
  bool Overlaps(const PixelBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

PixelBox PixelsOf(const platform::Node& node, float screenHeight) {
  const platform::Rect r = node.WorldRect();
  return {int(std::lround(r.x)), int(std::lround(screenHeight - (r.y + r.height))), int(std::lround(r.x + r.width)),
          int(std::lround(screenHeight - r.y))};
}

// The images and texts drawn after a node's own subtree in its window (its later siblings' and its
// parents' later siblings' subtrees): what may be drawn over the node.
void DrawnAfter(const platform::Node& node, std::vector<platform::Component*>& found) {
  const std::function<void(const platform::Node&)> collect = [&](const platform::Node& n) {
    for (std::size_t i = 0; i < n.ComponentCount(); ++i) {
      platform::Component* c = n.ComponentAt(i);
      if (c->Enabled() && (dynamic_cast<platform::Image*>(c) || dynamic_cast<platform::Text*>(c))) found.push_back(c);
    }
    for (std::size_t i = 0; i < n.ChildCount(); ++i) collect(*n.Child(i));
  };
  for (const platform::Node* at = &node; at->Parent(); at = at->Parent()) {
    const platform::Node& parent = *at->Parent();
    bool after = false;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
      if (after) collect(*parent.Child(i));
      after = after || parent.Child(i) == at;
    }
  }
}

// Checks every star of the bursts playing now that lies on the screen clear of the other stars: the
// pixels it changes (a frame drawn with it against one drawn without it, each by a fresh renderer,
// with whatever the window draws over the burst left out of both) span the star's whole outline,
// not a corner of it. Returns the stars checked.
int CheckStarsWhole(TableSession& table) {
  platform::World& world = table.App().GetWorld();
  const platform::Vec2 screen = world.ScreenSize();
  std::vector<platform::Node*> stars;
  std::vector<platform::Component*> over;
  world.ForEachNode([&](platform::Node& node) {
    auto* burst = node.GetComponent<ParticleBurst>();
    if (!burst || !burst->IsPlaying() || !node.ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
      if (node.Child(i)->ActiveInHierarchy() && node.Child(i)->GetComponent<platform::Image>())
        stars.push_back(node.Child(i));
    DrawnAfter(node, over);
  });
  for (platform::Component* c : over) c->SetEnabled(false);
  const platform::Bitmap with = platform::SoftwareRenderer().Capture(world);
  for (platform::Node* star : stars) star->SetActive(false);
  const platform::Bitmap without = platform::SoftwareRenderer().Capture(world);
  for (platform::Node* star : stars) star->SetActive(true);
  for (platform::Component* c : over) c->SetEnabled(true);

  int checked = 0;
  for (platform::Node* star : stars) {
    const PixelBox box = PixelsOf(*star, screen.y);
    const int w = box.x1 - box.x0, h = box.y1 - box.y0;
    if (box.x0 < 1 || box.y0 < 1 || box.x1 >= with.width || box.y1 >= with.height || w < 12) continue;
    if (star->GetComponent<platform::Image>()->GetColor().a < 0.3f) continue;
    bool alone = true;
    for (platform::Node* other : stars)
      if (other != star && box.Overlaps(PixelsOf(*other, screen.y))) alone = false;
    if (!alone) continue;
    int left = box.x1, right = box.x0 - 1, top = box.y1, bottom = box.y0 - 1;
    for (int y = box.y0 - 1; y <= box.y1; ++y)
      for (int x = box.x0 - 1; x <= box.x1; ++x)
        if (with.At(x, y) != without.At(x, y)) {
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    // The star's points reach 4 % of its side from the left, right and top edges and its lower points
    // 84 % of the way down.
    SCOPED_TRACE(testing::Message() << "star at " << box.x0 << "," << box.y0 << " of " << w << "x" << h);
    EXPECT_LE(left, box.x0 + w / 5);
    EXPECT_GE(right, box.x1 - 1 - w / 5);
    EXPECT_LE(top, box.y0 + h / 5);
    EXPECT_GE(bottom, box.y0 + h * 7 / 10);
    ++checked;
  }
  return checked;
}

TEST(TableStars, TheStarsOfTheWinAndResultWindowsAreDrawnWhole) {
  struct Case {
    const char* name;
    int width, height;
    bool congratulations;  // the win window first; without it the result window with its best-score burst
    const char* wait;      // from the last move to a burst in flight
  };
  const Case cases[] = {
      {"win window, portrait", 1080, 1920, true, "wait 0.5"},
      {"win window, landscape", 1920, 1080, true, "wait 0.5"},
      {"result window, portrait", 1080, 1920, false, "wait 5.2"},
      {"result window, landscape", 1920, 1080, false, "wait 5.2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableSession table(FreshDir("stars"), 31, c.width, c.height);
    table.Run("wait 2.5");
    table.Settings().isCongratsScreenSet = c.congratulations;
    PlaySolution(table, [] { return false; });
    int checked = 0;
    // A few moments of the burst: the stars change size on the screen as the window scales in.
    for (int moment = 0; moment < 3; ++moment) {
      table.Run(moment == 0 ? c.wait : "wait 0.15");
      checked += CheckStarsWhole(table);
      if (const char* folder = std::getenv("SOLITAIRE_LOOK_SHOTS")) {
        const std::string file = std::string(folder) + "/stars-" + (c.congratulations ? "win-" : "result-") +
                                 std::to_string(c.width) + "x" + std::to_string(c.height) + "-" +
                                 std::to_string(moment) + ".png";
        EXPECT_TRUE(platform::PngFile::Write(platform::SoftwareRenderer().Capture(table.App().GetWorld()), file));
      }
    }
    EXPECT_GE(checked, 6) << "the burst shows stars clear of each other";
  }
}

TEST(TableSalute, ACardLandingOnAFoundationSalutesThereAndUndoOrAPutBackDoesNot) {
  TableSession table(FreshDir("salute"), 34);
  table.Run("wait 2.5");
  ASSERT_TRUE(table.Settings().isEffectSet);
  int before = FoundationCards(table);
  PlaySolution(table, [&] { return FoundationCards(table) > before; });
  ASSERT_EQ(FoundationCards(table), before + 1) << "the solution puts a card on a foundation";
  std::set<int> saluting = Saluting(table);
  ASSERT_EQ(saluting.size(), 1u) << "one salute";
  CardItem* landed = table.View().FindCardItem(*saluting.begin());
  ASSERT_NE(landed, nullptr);
  ASSERT_NE(landed->rootCard, nullptr);
  EXPECT_TRUE(landed->rootCard->isFoundation) << "at the foundation the card landed on";
  EXPECT_EQ(landed->childCard, nullptr) << "the card on top of it";
  table.Run("wait 1");
  EXPECT_TRUE(Saluting(table).empty()) << "the burst is short";

  // The card dragged off its foundation and dropped where the rules refuse it goes back there
  // without a salute.
  const int landedId = landed->Id;
  int refusing = -1;
  for (CardItem* holder : table.View().tableuStacks) {
    CardItem* top = holder->getChildestCard();
    if (!table.Manager().GetSolitaire()->CanAttach(landedId, top->Id)) refusing = top->Id;
  }
  ASSERT_NE(refusing, -1);
  DumpState landedState = table.Dump();
  table.Run("drag-card " + std::to_string(landedId) + " " + std::to_string(refusing));
  for (int frame = 0; frame < 20; ++frame) {
    table.Run("frames 1");
    ASSERT_TRUE(Saluting(table).empty()) << "frame " << frame;
  }
  EXPECT_EQ(table.Dump().view, landedState.view) << "the card is back on its foundation";

  // The move undone: the card leaves the foundation without a salute.
  table.Run("tap-node Undo");
  for (int frame = 0; frame < 20; ++frame) {
    table.Run("frames 1");
    ASSERT_TRUE(Saluting(table).empty()) << "frame " << frame;
  }
  EXPECT_EQ(FoundationCards(table), before);
  EXPECT_EQ(TableSession::Disagreement(table.Dump()), "");

  // A drop the rules refuse: a tableau top that is not an ace dropped on an empty foundation.
  int refused = -1;
  CardItem* emptyFoundation = nullptr;
  for (CardItem* holder : table.View().foundationStacks)
    if (!holder->childCard) emptyFoundation = holder;
  ASSERT_NE(emptyFoundation, nullptr);
  for (CardItem* holder : table.View().tableuStacks) {
    CardItem* top = holder->getChildestCard();
    if (top != holder && top->isOppened && top->Rank != 1) refused = top->Id;
  }
  ASSERT_NE(refused, -1);
  DumpState beforeDrop = table.Dump();
  table.Run("drag-card " + std::to_string(refused) + " " + std::to_string(emptyFoundation->Id));
  for (int frame = 0; frame < 20; ++frame) {
    table.Run("frames 1");
    ASSERT_TRUE(Saluting(table).empty()) << "frame " << frame;
  }
  DumpState afterDrop = table.Dump();
  EXPECT_EQ(afterDrop.view, beforeDrop.view) << "the card went back";
  EXPECT_EQ(afterDrop.undoDepth, beforeDrop.undoDepth);
}

TEST(TableSeed, TheEnginesChoicesRepeatWithTheDevicesSeed) {
  // Every choice the engine makes on the dealt table: the place of each open card (several times,
  // so a card with equal places shows the series) and the order of the hints.
  auto choices = [](std::uint64_t seed) {
    TableSession table(FreshDir("seed-" + std::to_string(seed)), seed);
    table.Run("wait 2.5");
    Solitaire& engine = *table.Manager().GetSolitaire();
    std::vector<int> picked;
    for (int round = 0; round < 8; ++round)
      for (int id : TableSession::OpenCards(table.Dump())) picked.push_back(engine.GetBetterPlace(id));
    for (const ContractCommand& hint : engine.GetHints()) picked.push_back(hint.idFrom * 1000 + hint.idTo);
    // The next draw of the engine's own source tells a seeded source from a clock-seeded one.
    picked.push_back(static_cast<int>(engine.GetLogic().GetUtils().NextSeed() >> 40));
    return picked;
  };
  const std::vector<int> first = choices(41);
  EXPECT_EQ(choices(41), first);
  EXPECT_NE(choices(42), first);
}

}  // namespace
}  // namespace solitaire::test
