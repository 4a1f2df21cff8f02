// What a ticking clock costs to draw: on the table at rest, the next second's clock text redraws only
// its own rectangle of the status bar (whose stretched panel lies under it), and the picture drawn so
// equals the table drawn whole.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/render/SoftwareRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "tests/game/TableFixture.h"

namespace solitaire::test {
namespace {

// The string a listed text box shows.
std::string TextOf(const platform::TextBox& box) {
  const auto* text = box.node ? box.node->GetComponent<platform::Text>() : nullptr;
  return text ? text->GetText() : std::string();
}

// Runs frames until the winnability judge has answered (its search runs on its own thread, in real
// time), so that its note does not appear in the middle of the test.
void UntilJudged(TableSession& table) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (table.Dump().String("winnability/state") == "running") {
    ASSERT_LT(std::chrono::steady_clock::now(), until) << "no judgement within 20 s";
    table.Run("frames 2");
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

std::string ClockText(TableSession& table) { return table.Dump().String("hud/time"); }

TEST(TableRedraw, AClockTickRedrawsOnlyTheClockTextAndMatchesAWholeFrame) {
  struct Case {
    const char* name;
    int width, height;
  };
  const Case cases[] = {{"portrait", 1080, 1920}, {"landscape", 1920, 1080}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableSession table(FreshDir(std::string("redraw-clock-") + c.name), 7, c.width, c.height);
    table.Run("wait 2.5");
    table.Run("tap-card -100");  // the first move starts the clock
    table.Run("settle");
    UntilJudged(table);
    table.Run("settle");
    platform::World& world = table.App().GetWorld();
    platform::SoftwareRenderer incremental(platform::SoftwareRenderer::Mode::EveryFrame);
    std::vector<std::string> before;
    for (const platform::TextBox& box : incremental.Texts(world)) before.push_back(TextOf(box));

    // Frame by frame to the clock's next second.
    const std::string shown = ClockText(table);
    for (int frame = 0; frame < 100 && ClockText(table) == shown; ++frame) table.Run("frames 1");
    ASSERT_NE(ClockText(table), shown) << "the clock did not move on";
    const std::int64_t pixelsBefore = incremental.Stats().pixelsDrawn;
    const platform::Bitmap partly = incremental.Capture(world);
    const std::int64_t drawn = incremental.Stats().pixelsDrawn - pixelsBefore;
    const std::vector<platform::TextBox> after = incremental.Texts(world);

    // The one text that changed is the clock's; everything drawn lies within its box.
    ASSERT_EQ(before.size(), after.size());
    int changed = 0;
    std::int64_t clockBox = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
      if (before[i] == TextOf(after[i])) continue;
      ++changed;
      clockBox = std::int64_t(after[i].boxWidth) * after[i].boxHeight;
    }
    ASSERT_EQ(changed, 1) << "the clock text, and only it, changed in that second";
    EXPECT_GT(drawn, 0);
    EXPECT_LE(drawn, clockBox) << "drawn again beyond the clock's own rectangle";

    platform::SoftwareRenderer whole;
    const platform::Bitmap fresh = whole.Capture(world);
    ASSERT_EQ(partly.pixels.size(), fresh.pixels.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < fresh.pixels.size(); ++i) differing += partly.pixels[i] != fresh.pixels[i];
    EXPECT_EQ(differing, 0u) << "pixels that differ from the table drawn whole";
  }
}

}  // namespace
}  // namespace solitaire::test
