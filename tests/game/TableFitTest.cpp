// The table fits every screen a player has: a whole game played through the driver at phone and
// tablet sizes, portrait and landscape, square and very wide windows, with either playing hand, and
// after every step every card lies inside the screen and clear of the HUD's top and bottom panels.
#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/game/TableFixture.h"

namespace solitaire::test {
namespace {

struct Shape {
  const char* name;
  int width, height;
  bool leftHand;
  const char* safeArea = nullptr;  // driver lines setting the safe area and cut-outs
};

// The card whose rectangle leaves the screen or touches an active HUD panel, "" when none does.
std::string Misplaced(TableSession& table) {
  platform::App& app = table.App();
  const float width = static_cast<float>(app.GetScreen().Width());
  const float height = static_cast<float>(app.GetScreen().Height());
  std::vector<platform::Node*> panels;
  for (const char* layout : {"PortraitLayout", "LandscapeLayout"})
    for (const char* panel : {"TopPanel", "BottomPanel"})
      if (platform::Node* hud = app.GetWorld().Find("HUD", true))
        if (platform::Node* l = hud->FindDescendant(layout))
          if (platform::Node* p = l->FindDescendant(panel); p && p->ActiveInHierarchy()) panels.push_back(p);
  if (panels.size() != 2) return "the HUD shows " + std::to_string(panels.size()) + " panels, not 2";
  constexpr float kSlack = 0.5f;  // cards are drawn at whole pixels
  const platform::Rect safe = app.GetScreen().SafeArea();
  if (safe.x < 0 || safe.y < 0 || safe.XMax() > width || safe.YMax() > height) return "the safe area leaves the screen";
  for (int id = 1; id <= 52; ++id) {
    CardItem* card = table.View().FindCardItem(id);
    if (!card) return "card " + std::to_string(id) + " is not on the table";
    platform::Rect r = card->GetNode().WorldRect();
    std::ostringstream where;
    where << "card " << id << " at [" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "]";
    if (r.x < safe.x - kSlack || r.y < safe.y - kSlack || r.XMax() > safe.XMax() + kSlack ||
        r.YMax() > safe.YMax() + kSlack)
      return where.str() + " leaves the screen's safe area";
    platform::Rect inner{r.x + kSlack, r.y + kSlack, r.width - 2 * kSlack, r.height - 2 * kSlack};
    for (platform::Node* panel : panels)
      if (inner.Overlaps(panel->WorldRect())) return where.str() + " lies under " + panel->Path();
    for (const platform::Rect& cutout : app.GetScreen().Cutouts())
      if (inner.Overlaps(cutout)) return where.str() + " lies under a cut-out";
  }
  return "";
}

TEST(TableFit, EveryCardStaysOnScreenAndClearOfTheHudThroughAWholeGame) {
  const Shape shapes[] = {
      {"phone portrait 9:16", 1080, 1920, false},
      {"phone portrait 9:20, left hand", 1080, 2400, true},
      {"phone landscape 21:9", 2520, 1080, false},
      {"phone landscape 20:9, left hand", 2400, 1080, true},
      {"tablet portrait 3:4", 1536, 2048, false},
      {"tablet landscape 4:3", 2048, 1536, false},
      {"tablet landscape 4:3, left hand", 2048, 1536, true},
      {"tablet portrait 10:16, left hand", 1600, 2560, true},
      {"tablet landscape 16:10", 1920, 1200, false},
      {"square", 1440, 1440, false},
      {"near-square landscape, left hand", 1280, 1024, true},
      {"near-square landscape", 1200, 1100, false},
      {"near-square portrait", 1100, 1200, true},
      {"small phone portrait", 480, 800, false},
      {"phone portrait 9:20 with a notch", 1080, 2400, false, "safe-area 0 110 1080 2230\ncutout 440 0 200 90"},
      {"phone landscape 20:9 with a notch, left hand", 2400, 1080, true,
       "safe-area 110 0 2290 1080\ncutout 0 440 90 200"},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(std::string(shape.name) + " " + std::to_string(shape.width) + "x" + std::to_string(shape.height));
    TableSession table(FreshDir("fit"), 21, shape.width, shape.height);
    table.Settings().isHandSet = shape.leftHand;
    table.Manager().UpdateViewSettings();
    if (shape.safeArea) {
      std::istringstream lines(shape.safeArea);
      for (std::string line; std::getline(lines, line);) table.Run(line);
    }
    table.Run("wait 2.5");
    std::string problem = Misplaced(table);
    EXPECT_EQ(problem, "") << "after the deal";
    int step = 0;
    PlaySolution(table, [&] {
      ++step;
      // The won table belongs to the win celebration, with the HUD hidden.
      if (table.Manager().GetManagerLogic().isGameWin) return false;
      table.Run("wait 0.3");  // a landing re-spaces its pile 0.1 s later, sliding the cards for 0.1 s
      problem = Misplaced(table);
      return !problem.empty();
    });
    EXPECT_EQ(problem, "") << "after step " << step;
    EXPECT_TRUE(table.Manager().GetManagerLogic().isGameWin) << "the whole game was played";
  }
}

// Rotations in the middle of a game: after each one's quiet second the table is laid out for the new
// screen, every card inside it and clear of the HUD, and the game is the one that was being played.
TEST(TableFit, ARotationMidGameKeepsEveryCardInsideAndTheGameAsItWas) {
  TableSession table(FreshDir("fit-rotate"), 21, 1080, 1920);
  table.Run("wait 2.5");
  int steps = 0;
  PlaySolution(table, [&] { return ++steps == 40; });
  const testsupport::DumpState before = table.TableState();
  ASSERT_EQ(steps, 40);
  struct Turn {
    int width, height;
    bool vertical;
  };
  const Turn turns[] = {
      {1920, 1080, false}, {1440, 1440, false}, {1536, 2048, true}, {2400, 1080, false}, {1080, 1920, true}};
  for (const Turn& turn : turns) {
    SCOPED_TRACE(std::to_string(turn.width) + "x" + std::to_string(turn.height));
    table.Run("resize " + std::to_string(turn.width) + " " + std::to_string(turn.height));
    table.Run("wait 1.3");  // the quiet second after the last apply, then the flip
    EXPECT_EQ(table.GetDriver().Dump()["orientation"]["isVertical"].get<bool>(), turn.vertical);
    EXPECT_EQ(Misplaced(table), "");
    const testsupport::DumpState now = table.TableState();
    EXPECT_EQ(now.view, before.view) << "the piles are the ones before the rotation";
    EXPECT_EQ(now.engine, before.engine);
    EXPECT_EQ(now.undoDepth, before.undoDepth);
    EXPECT_EQ(TableSession::Disagreement(now), "");
  }
}

// A window shrunk to a pixel and grown again: nothing breaks, and the table is laid out for the new
// size (a whole game was played on the other shapes; here the deal's layout is checked).
TEST(TableFit, ATinyWindowLaysOutAgainWhenItGrows) {
  TableSession table(FreshDir("fit-tiny"), 21, 1080, 1920);
  table.Run("wait 2.5");
  for (const char* size : {"resize 1 1", "resize 3 1", "resize 1 3"}) {
    table.Run(size);
    table.Run("frames 3");
  }
  table.Run("resize 1920 1200");
  table.Run("wait 1.5");
  EXPECT_EQ(Misplaced(table), "");
  EXPECT_FALSE(table.GetDriver().Dump()["orientation"]["isVertical"].get<bool>());
}

}  // namespace
}  // namespace solitaire::test
