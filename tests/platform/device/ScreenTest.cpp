/*
 * Runs a Screen through resizes, orientation locks, safe areas, density and change listeners. A
 * lock can alter the size at once, and a call that changes both lock and size still counts as one
 * change here. The safe area follows the size until one is set; from then on it keeps its own
 * values, clipped to the screen.
 */
#include "platform/device/Screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace platform {
namespace {

using Orientation = Screen::Orientation;

// A sequence of calls on a fresh 1080x1920 screen, and the size and number of change calls it leaves.
struct ScreenCase {
  const char* name;
  std::function<void(Screen&)> act;
  int width, height;
  int changes;
};

TEST(Screen, SizeAndOrientationLockTellListenersOnlyOfChanges) {
  // A new lock counts as a change even when the size stays, as with portrait on 1080x1920. A call
  // that alters neither lock nor size is not reported.
  const ScreenCase cases[] = {
      {"defaults", [](Screen&) {}, 1080, 1920, 0},
      {"same size is no change", [](Screen& s) { s.SetSize(1080, 1920); }, 1080, 1920, 0},
      {"resize", [](Screen& s) { s.SetSize(1920, 1080); }, 1920, 1080, 1},
      {"sizes below one pixel are one pixel", [](Screen& s) { s.SetSize(0, -5); }, 1, 1, 1},
      {"portrait lock on a portrait screen keeps the size", [](Screen& s) { s.LockOrientation(Orientation::Portrait); },
       1080, 1920, 1},
      {"landscape lock swaps the proportions", [](Screen& s) { s.LockOrientation(Orientation::Landscape); }, 1920, 1080,
       1},
      {"the same lock twice is one change",
       [](Screen& s) {
         s.LockOrientation(Orientation::Landscape);
         s.LockOrientation(Orientation::Landscape);
       },
       1920, 1080, 1},
      {"releasing the lock leaves the size",
       [](Screen& s) {
         s.LockOrientation(Orientation::Landscape);
         // The release is a change of its own, which makes two, and the earlier 1080x1920 does not
         // come back.
         s.LockOrientation(Orientation::Auto);
       },
       1920, 1080, 2},
      {"a square screen is landscape; a portrait lock narrows it to 3:4",
       [](Screen& s) {
         s.SetSize(800, 800);
         // Swapping equal sides would not make the screen portrait, so the height stays and the
         // width becomes 800 × 3 / 4 = 600.
         s.LockOrientation(Orientation::Portrait);
       },
       600, 800, 2},
      {"a landscape lock leaves a square screen as it is",
       [](Screen& s) {
         s.SetSize(800, 800);
         // The square already counts as landscape, so the second change is the lock alone.
         s.LockOrientation(Orientation::Landscape);
       },
       800, 800, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Screen screen;
    int changes = 0;
    screen.AddChangeListener([&] { ++changes; });
    c.act(screen);
    EXPECT_EQ(screen.Width(), c.width);
    EXPECT_EQ(screen.Height(), c.height);
    // Strictly taller than wide, so the square case must not report portrait.
    EXPECT_EQ(screen.IsPortrait(), c.height > c.width);
    EXPECT_EQ(changes, c.changes);
  }
}

TEST(Screen, SafeAreaIsTheWholeScreenUntilSet) {
  Screen screen;
  EXPECT_EQ(screen.SafeArea(), (Rect{0, 0, 1080, 1920}));
  EXPECT_TRUE(screen.Cutouts().empty());
  screen.SetSize(720, 1280);
  EXPECT_EQ(screen.SafeArea(), (Rect{0, 0, 720, 1280})) << "an unset safe area follows the size";

  screen.SetSafeArea({0, 40, 720, 1180});
  screen.SetCutouts({{300, 1240, 120, 40}});
  // Ten pixels wider than before, so an area that still followed the size would show 730 instead
  // of 720.
  screen.SetSize(730, 1280);
  EXPECT_EQ(screen.SafeArea(), (Rect{0, 40, 720, 1180})) << "a set safe area stays as set";
  ASSERT_EQ(screen.Cutouts().size(), 1u);
  EXPECT_EQ(screen.Cutouts()[0], (Rect{300, 1240, 120, 40}));

  // Across, -50 to 1950 is cut to 0 to 730; the other way, 40 to 5040 is cut to 40 to 1280, a
  // height of 1240.
  screen.SetSafeArea({-50, 40, 2000, 5000});
  EXPECT_EQ(screen.SafeArea(), (Rect{0, 40, 730, 1240})) << "a safe area larger than the screen is clipped to it";

  // An empty rectangle clears the set area, so the whole screen counts again.
  screen.SetSafeArea({});
  EXPECT_EQ(screen.SafeArea(), (Rect{0, 0, 730, 1280}));
}

TEST(Screen, DensityConvertsDpToPixels) {
  Screen screen;
  // At the default of 160 dpi one dp is one pixel; at 480 dpi it is three, so 8 dp give 24.
  EXPECT_FLOAT_EQ(screen.DpToPixels(8), 8);
  screen.SetDpi(480);
  EXPECT_FLOAT_EQ(screen.DpToPixels(8), 24);
  screen.SetDpi(0);
  EXPECT_FLOAT_EQ(screen.Dpi(), 160) << "a density that is not positive falls back to the default";
}

TEST(Screen, ListenersMayRemoveThemselvesAndAddOthersWhileCalled) {
  Screen screen;
  std::vector<std::string> calls;
  int first = 0;
  // The listener needs its own id, which exists only once this call has returned, so it captures
  // the variable by reference and reads it when it runs.
  first = screen.AddChangeListener([&] {
    calls.push_back("first");
    // Removing the running listener must not make the same round skip the one after it.
    screen.RemoveChangeListener(first);
    screen.AddChangeListener([&] { calls.push_back("added"); });
  });
  screen.AddChangeListener([&] { calls.push_back("second"); });
  screen.SetSize(10, 20);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"})) << "a listener added during a call waits";
  calls.clear();
  // In the next round the removed listener is gone and the added one is called last.
  screen.SetSize(20, 10);
  EXPECT_EQ(calls, (std::vector<std::string>{"second", "added"}));
}

}  // namespace
}  // namespace platform
