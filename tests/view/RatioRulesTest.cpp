// The rules that follow the screen's proportions: the ratio classes, the tablet reference
// resolution, the layout sizes by class, and the table canvas that fits the least table.
#include <gtest/gtest.h>

#include <string>

#include "view/StageLayout.h"
#include "widgets/RatioResolution.h"
#include "widgets/ResolutionTablet.h"

namespace solitaire {
namespace {

TEST(RatioRules, TheClassesSplitAtOneAndAHalfAndAtExactlyTwo) {
  using C = RatioResolution::RatioClass;
  struct Case {
    int width, height;
    C expected;
    const char* pick;  // what LayoutSupportDisplay chooses for that screen
  };
  // Both orders of the same sides appear because the ratio must not depend on orientation:
  // 2000x1000 and 1000x2000 are both Equal2. The neighbours 1.999 and 2.0001 must fall outside
  // that class, so any tolerance around 2 has to be smaller than 0.0001.
  const Case cases[] = {
      {2048, 1536, C::Tablet, "tablet"}, {1500, 1000, C::Tablet, "tablet"},  // 1.5 itself is a tablet
      {1920, 1080, C::Normal, "normal"}, {1000, 1999, C::Normal, "normal"},   {2000, 1000, C::Equal2, "equal2"},
      {1000, 2000, C::Equal2, "equal2"}, {20001, 10000, C::Large2, "large2"},  // 2.0001
      {2400, 1080, C::Large2, "large2"}, {1, 1, C::Tablet, "tablet"},
  };
  // Four distinct words stand for the four layouts, so the word that Pick returns tells which slot
  // it chose.
  const std::string normal = "normal", large2 = "large2", equal2 = "equal2", tablet = "tablet";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    float r = RatioResolution::Of(c.width, c.height);
    EXPECT_EQ(RatioResolution::ClassOf(r), c.expected);
    EXPECT_EQ(LayoutSupportDisplay::Pick(r, normal, large2, equal2, tablet), c.pick);
  }
}

TEST(RatioRules, TheTabletReferenceReplacesTheAuthoredOneOnLargeAndSquareDisplays) {
  const platform::Vec2 authored{1080, 1920}, large{1400, 1400}, tablet{1600, 1600};
  struct Case {
    float longSide, shortSide;
    bool onlyLandscape;
    platform::Vec2 expected;
  };
  // The two rules are independent. 1280x720 has a long side under 1500 and a ratio of 1.78, so
  // neither applies; 1200x1000 is also under 1500, but its ratio of 1.2 still brings the tablet
  // reference.
  const Case cases[] = {
      {2048, 1536, false, tablet},   // L ≥ 1500 sets the large one, then 1.33 the tablet one
      {1280, 720, false, authored},  // neither
      {1920, 1080, false, large},   {1920, 1080, true, authored},  // only-landscape canvases switch per frame
      {1200, 1000, false, tablet},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.longSide) + "x" + std::to_string(c.shortSide));
    EXPECT_EQ(ResolutionTablet::StartReference(authored, large, tablet, c.onlyLandscape, c.longSide, c.shortSide),
              c.expected);
  }
}

TEST(RatioRules, RateBasedSizesDivideTheTargetAndAZeroDivisorGivesOne) {
  LayoutSupportDisplay::LayoutValue value;
  value.useRateRect = true;
  value.minWidth = 4;
  value.minHeight = 2;
  // In rate mode the minimums are divisors of the target: 800 / 4 = 200 and 600 / 2 = 300.
  EXPECT_EQ(LayoutSupportDisplay::MinimumSize(value, {800, 600}), (platform::Vec2{200, 300}));
  value.minWidth = 0;
  value.minHeight = 0;
  EXPECT_EQ(LayoutSupportDisplay::MinimumSize(value, {800, 600}), (platform::Vec2{1, 1}));
  // Without rate mode the minimums are the size itself and the target plays no part; the height is
  // still the 0 set above.
  value.useRateRect = false;
  value.minWidth = 120;
  EXPECT_EQ(LayoutSupportDisplay::MinimumSize(value, {800, 600}), (platform::Vec2{120, 0}));
}

TEST(RatioRules, TheTableCanvasNeverLeavesLessThanTheLeastTable) {
  struct Case {
    int width, height;
    bool portrait;
  };
  // The squarish screens test the floor on the second dimension: at 1080 units across, 1200x1200
  // in portrait would be only 1080 high. The 1x1 rows check that a degenerate screen still yields
  // a full table.
  const Case cases[] = {{1080, 1920, true},  {1536, 2048, true},  {1100, 1200, true},  {1200, 1200, true},
                        {1920, 1080, false}, {2048, 1536, false}, {1440, 1440, false}, {1280, 1024, false},
                        {2520, 1080, false}, {1, 1, false},       {1, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (c.portrait ? " portrait" : ""));
    platform::Vec2 table = StageLayout::TableSize(c.width, c.height, c.portrait);
    if (c.portrait) {
      // The small slack here and below absorbs float rounding in the scaling.
      EXPECT_GE(table.x, 1079.9f);
      EXPECT_GE(table.y, StageLayout::MIN_PORTRAIT_HEIGHT - 0.1f);
    } else {
      EXPECT_GE(table.x, StageLayout::MIN_LANDSCAPE_WIDTH - 0.1f);
      EXPECT_GE(table.y, 1079.9f);
    }
  }
  // Phones keep the authored 1080 units across the short side.
  EXPECT_FLOAT_EQ(StageLayout::TableSize(1080, 2400, true).x, 1080);
  EXPECT_FLOAT_EQ(StageLayout::TableSize(2400, 1080, false).y, 1080);
}

}  // namespace
}  // namespace solitaire
