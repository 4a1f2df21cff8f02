// The layout rules of the table: the step rule between tableau cards, the holders' places in every
// orientation and hand, and the smoothing of card moves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "view/CardItem.h"
#include "view/CardMove.h"
#include "view/StageLayout.h"

namespace solitaire {
namespace {

struct StepCase {
  int length;
  bool portrait;
  float ratio;
  float faceUp;
  float faceDown;
};

TEST(PileSpacing, TheStepRuleShortensLongPilesByOrientationAndScreenShape) {
  // The shortened steps are a fixed span divided by the length, held at the base step when the
  // quotient is larger. Tablet portrait uses 1287 for face-up cards: 1287 / 20 = 64.35, while 1287
  // / 14 = 91.9 stays at 90. Its face-down span is 260, so 260 / 20 = 13. Landscape uses 891 and
  // 180: 891 / 11 = 81 and 180 / 15 = 12.
  const StepCase cases[] = {
      {8, true, 1.33f, -90, -40},         {10, false, 1.78f, -90, -40},  // up to 9 cards: the base steps
      {20, true, 1.78f, -90, -40},                                       // tall phone portrait: never shortened
      {11, true, 1.33f, -90, -23.64f},    {14, true, 1.33f, -90, -18.57f},
      {15, true, 1.33f, -85.8f, -17.33f}, {20, true, 1.33f, -64.35f, -13},  // tablet portrait
      {11, false, 1.78f, -81, -16.36f},   {14, false, 1.78f, -63.64f, -12.86f},
      {15, false, 1.78f, -59.4f, -12},    {20, false, 1.78f, -44.55f, -9},  // landscape
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE("length " + std::to_string(c.length) + (c.portrait ? " portrait" : " landscape") + " ratio " +
                 std::to_string(c.ratio));
    // The second argument picks the face-down step. The tolerance covers expectations rounded to
    // two decimals, such as 260 / 11 = 23.636 written as 23.64.
    EXPECT_NEAR(CardItem::OffSetChildCard(c.length, false, c.ratio, c.portrait), c.faceUp, 0.01);
    EXPECT_NEAR(CardItem::OffSetChildCard(c.length, true, c.ratio, c.portrait), c.faceDown, 0.01);
  }
}

// Layout places are card centres, while the edge and overlap checks need a rectangle given by its
// least corner, hence the shift by half the size.
platform::Rect Box(platform::Vec2 centre, float scale) {
  platform::Vec2 size = StageLayout::CARD_SIZE * scale;
  return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

struct LayoutCase {
  const char* name;
  platform::Vec2 table;  // table units
  bool portrait;
  bool leftHand;
};

TEST(StageLayoutPlaces, HoldersAndTheWasteFanNeverOverlapAndStayOnTheTable) {
  const LayoutCase cases[] = {
      {"phone portrait, right hand", {1080, 1920}, true, false},
      {"phone portrait, left hand", {1080, 1920}, true, true},
      {"tall phone portrait", {1080, 2400}, true, false},
      {"phone landscape", {1920, 1080}, false, false},
      {"phone landscape, left hand", {1920, 1080}, false, true},
      {"wide landscape", {2400, 1080}, false, false},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The same scale goes to Compute and to the boxes, so the places are tested against cards of
    // the size they were computed for.
    float scale = (c.portrait ? StageLayout::SIZE_CARD_PORTRAIT.x : StageLayout::SIZE_CARD_LANDSPACE.x) /
                  StageLayout::CARD_SIZE.x;
    StageLayout layout = StageLayout::Compute(c.table, c.portrait, c.leftHand, scale);
    std::vector<platform::Rect> boxes = {Box(layout.stock, scale)};
    // The waste with its fan of three (two steps of 75 units to the right).
    platform::Rect waste = Box(layout.waste, scale);
    waste.width += 2 * 75 * scale;
    boxes.push_back(waste);
    for (platform::Vec2 at : layout.foundations) boxes.push_back(Box(at, scale));
    for (platform::Vec2 at : layout.tableau) boxes.push_back(Box(at, scale));
    // The indexes in the messages follow the order of insertion: 0 is the stock, 1 the waste with
    // its fan, then the foundations, then the tableau piles.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_GE(boxes[i].x, 0) << "holder " << i;
      EXPECT_LE(boxes[i].XMax(), c.table.x) << "holder " << i;
      for (std::size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << i << " and " << j;
    }
    if (c.portrait) {
      // On a table 1080 units wide the seven cards must cover more than 972 units, so each is
      // wider than about 138.9.
      float width = 7 * StageLayout::CARD_SIZE.x * scale;
      EXPECT_GT(width, 0.9f * c.table.x) << "seven piles fill the width";
    }
  }
}

TEST(CardMoveSmoothing, AMoveLandsQuicklyWithoutOvershootAtTheTablesFrameRate) {
  struct Case {
    float distance, smoothTime, maxSeconds;
  };
  for (const Case& c : {Case{1000, 0.06f, 0.35f}, Case{300, 0.06f, 0.3f}, Case{1000, 0.05f, 0.3f}}) {
    SCOPED_TRACE(std::to_string(c.distance) + " px, smoothing " + std::to_string(c.smoothTime));
    float position = 0, velocity = 0, dt = 1.0f / 45;
    int frames = 0;
    // The cap ends the loop if the move never settles; 1000 frames are over 22 seconds, so the
    // time limit below then fails.
    while (std::fabs(c.distance - position) >= 3 && frames < 1000) {
      position = CardMove::SmoothDamp(position, c.distance, velocity, c.smoothTime, dt);
      EXPECT_LE(position, c.distance + 0.5f) << "no overshoot";
      ++frames;
    }
    // At 45 frames a second a limit of 0.3 s allows 13 frames and one of 0.35 s allows 15.
    EXPECT_LE(static_cast<float>(frames) * dt, c.maxSeconds);
    EXPECT_GE(frames, 3) << "the move is seen travelling";
  }
}

}  // namespace
}  // namespace solitaire
