// The orientation source on the table, driven like a player: the setting (changed as the settings
// screen does) locks the screen or releases it, a resized window flips the table after the quiet
// second, the four events come in order, and listeners go with their owners.
#include <nlohmann/json.hpp>

#include "game/DeviceOrientationHandler.h"
#include "platform/core/Log.h"
#include "tests/game/TableFixture.h"

namespace solitaire::test {
namespace {

// Takes a new dump on every call, so a check sees the state left by the last command run; a stored
// result, such as `o` in the lock test, stays as it was when taken.
nlohmann::ordered_json Orientation(TableSession& table) { return table.GetDriver().Dump()["orientation"]; }

// One row of the lock test: the window the session starts with, the setting stored, and what the
// screen and the dump must show afterwards. A lock may change the screen's size: 1920x1080 under
// Portrait is swapped to 1080x1920, while the square 1200x1200 keeps its height and narrows to
// 900.
struct LockCase {
  const char* name;
  int width, height;
  int setting;  // the stored value, not only the three known ones
  const char* lock;
  int screenWidth, screenHeight;
  // In these cases 1 is portrait read from the window, 2 is portrait under the lock, and 3 is
  // landscape, locked or not. A portrait window therefore gives 1 under Auto, though `isVertical`
  // is true for both 1 and 2.
  int currentOrientation;
  bool isVertical;
};

TEST(TableOrientation, TheSettingLocksTheScreenOrReleasesIt) {
  const LockCase cases[] = {
      {"Auto follows a landscape window and locks nothing", 1920, 1080, 0, "None", 1920, 1080, 3, false},
      {"Auto follows a portrait window", 1080, 1920, 0, "None", 1080, 1920, 1, true},
      {"Auto counts a square as landscape", 1200, 1200, 0, "None", 1200, 1200, 3, false},
      {"Portrait turns a landscape window", 1920, 1080, 1, "Portrait", 1080, 1920, 2, true},
      {"Portrait narrows a square window", 1200, 1200, 1, "Portrait", 900, 1200, 2, true},
      {"LandSpace turns a portrait window", 1080, 1920, 2, "Landscape", 1920, 1080, 3, false},
      {"an unknown setting counts as Auto", 1080, 1920, 7, "None", 1080, 1920, 1, true},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.name);
    TableSession table(FreshDir("orientation-lock"), 21, c.width, c.height);
    table.Run("wait 2.5");
    // Begins after the start-up wait, so the count below covers the change of setting and not the
    // start.
    platform::LogCapture log;
    // The cast lets the stored number 7 through, which matches none of the three known settings.
    table.Settings().orientationType = static_cast<OrientationType>(c.setting);
    table.Run("frames 1");  // a changed setting applies at once, quiet second or not
    // Further frames with the setting unchanged: a warning repeated on each frame would push the
    // count below past 1.
    table.Run("frames 5");
    nlohmann::ordered_json o = Orientation(table);
    EXPECT_EQ(o["lock"], c.lock);
    EXPECT_EQ(table.App().GetScreen().Width(), c.screenWidth);
    EXPECT_EQ(table.App().GetScreen().Height(), c.screenHeight);
    EXPECT_EQ(o["currentOrientation"], c.currentOrientation);
    EXPECT_EQ(o["isVertical"], c.isVertical);
    // The dump gives the setting in effect, not the stored number: 7 is reported as 0, the same as
    // Auto.
    EXPECT_EQ(o["setting"], c.setting <= 2 ? c.setting : 0);
    int warnings = 0;
    for (const auto& line : log.Lines())
      if (line.level == platform::LogLevel::Warning && line.text.find("Orientation setting") != std::string::npos)
        ++warnings;
    EXPECT_EQ(warnings, c.setting <= 2 ? 0 : 1) << "one warning for an unknown setting";
    // The table follows: its canvas is the one of the orientation applied.
    EXPECT_EQ(table.Manager().IsVertical(), c.isVertical);
  }
}

TEST(TableOrientation, AutoReleasedAfterALockLetsThePlayerResizeIntoTheOtherOrientation) {
  TableSession table(FreshDir("orientation-release"), 21, 1080, 1920);
  table.Run("wait 2.5");
  table.Settings().orientationType = OrientationType::Portrait;
  table.Run("frames 2");
  table.Run("resize 1920 1080");
  table.Run("frames 2");
  EXPECT_TRUE(table.App().GetScreen().IsPortrait()) << "the lock holds the window in portrait";
  table.Settings().orientationType = OrientationType::Auto;
  // Longer than the quiet second that follows an apply, so the resize below can take effect within
  // two frames.
  table.Run("wait 1.2");
  // The size is asked for again because the lock kept the window in portrait when it was first
  // requested.
  table.Run("resize 1920 1080");
  table.Run("frames 2");
  EXPECT_FALSE(table.App().GetScreen().IsPortrait());
  EXPECT_EQ(Orientation(table)["isVertical"], false);
}

TEST(TableOrientation, AFlipWaitsForTheQuietSecondAfterTheLastApplyThenRelaysTheTableAtOnce) {
  TableSession table(FreshDir("orientation-quiet"), 21, 1080, 1920);
  table.Run("wait 2.5");  // well past the start's apply
  auto* handler = DeviceOrientationHandler::instance();
  ASSERT_NE(handler, nullptr);
  // Reads the reference from a new dump at each call, so it can be compared before and after a
  // flip.
  auto reference = [&] { return Orientation(table)["canvas"]["reference"]; };
  const auto portraitReference = reference();

  table.Run("resize 1920 1080");
  table.Run("frames 1");
  EXPECT_FALSE(handler->isVertical) << "the first flip after a quiet second applies on the next frame";
  EXPECT_NE(reference(), portraitReference) << "and the table's canvas follows in the same frame";
  EXPECT_FALSE(table.Manager().IsVertical());

  table.Run("resize 1080 1920");  // a drag back within the quiet second
  table.Run("wait 0.5");
  EXPECT_FALSE(handler->isVertical) << "half a second after the apply the window's shape is not read";
  // Together with the 0.5 above this makes about 1.1 seconds since the landscape apply, just past
  // the quiet second. The waiting portrait size is then picked up without another resize.
  table.Run("wait 0.6");
  EXPECT_TRUE(handler->isVertical) << "one second after the apply it is";
  EXPECT_EQ(reference(), portraitReference);
}

TEST(TableOrientation, EveryApplyFiresTheFourEventsInOrderAndDroppedListenersHearNothing) {
  TableSession table(FreshDir("orientation-events"), 21, 1080, 1920);
  table.Run("wait 2.5");
  auto* handler = DeviceOrientationHandler::instance();
  ASSERT_NE(handler, nullptr);
  // Declared before the listeners whose callbacks write to it, so it outlives them: locals are
  // destroyed in reverse order.
  std::vector<std::string> heard;
  OrientationListener device =
      handler->OnDeviceOrientationChanged.Subscribe([&](int o) { heard.push_back("device " + std::to_string(o)); });
  OrientationListener screen =
      handler->OnScreenOrientationChanged.Subscribe([&](int o) { heard.push_back("screen " + std::to_string(o)); });
  OrientationListener vertical = handler->OnVerticalOrientationChanged.Subscribe(
      [&](bool v) { heard.push_back(std::string("vertical ") + (v ? "true" : "false")); });
  // Compares the handler's flag with the event's value at the moment of the call, so "agrees"
  // shows that `isVertical` is already updated when this event fires.
  OrientationListener win = handler->OnVerticalOrientationWin.Subscribe(
      [&](bool v) { heard.push_back(std::string("win ") + (handler->isVertical == v ? "agrees" : "differs")); });

  table.Run("resize 1920 1080");
  table.Run("frames 1");
  EXPECT_EQ(heard, (std::vector<std::string>{"device 3", "screen 3", "vertical false", "win agrees"}));

  // Auto to Portrait on a portrait window applies once more with the flag unchanged: the events
  // fire again.
  table.Run("resize 1080 1920");
  // Lets the return to portrait be applied first; clearing the list afterwards leaves only the
  // events of the lock to be checked.
  table.Run("wait 1.1");
  heard.clear();
  table.Settings().orientationType = OrientationType::Portrait;
  table.Run("frames 1");
  // The number is 2 here, not 1, because the portrait now comes from the lock, while the vertical
  // flag stays true.
  EXPECT_EQ(heard, (std::vector<std::string>{"device 2", "screen 2", "vertical true", "win agrees"}));

  heard.clear();
  device.Reset();
  screen.Reset();
  // Assigning an empty listener must end the subscription just as `Reset` does for the other two.
  vertical = OrientationListener{};
  table.Settings().orientationType = OrientationType::LandSpace;
  table.Run("frames 1");
  EXPECT_EQ(heard, (std::vector<std::string>{"win agrees"})) << "only the listener still held hears the apply";
}

TEST(TableOrientation, OneHandlerServesTheWholeRunAndAScreensListenerGoesWithTheScreen) {
  TableSession table(FreshDir("orientation-scenes"), 21, 1080, 1920);
  table.Run("wait 2.5");
  auto* handler = DeviceOrientationHandler::instance();
  ASSERT_NE(handler, nullptr);
  // Used as a baseline rather than a fixed number, so the test doesn't depend on how many
  // listeners one table has.
  const std::size_t listening = handler->OnVerticalOrientationChanged.Count();
  EXPECT_GE(listening, 1u) << "the table follows the flag";
  // If each scene left one listener behind, two reloads would raise the count by 2; if a new table
  // failed to subscribe, it would fall.
  for (int i = 0; i < 2; ++i) {
    table.App().Scenes().LoadNow("Stage");  // as the binary's load-scene line does
    table.Run("wait 2.5");
  }
  EXPECT_EQ(DeviceOrientationHandler::instance(), handler) << "kept across scenes";
  EXPECT_EQ(handler->OnVerticalOrientationChanged.Count(), listening)
      << "each table's listener was removed with its scene";
  // Screens below the game (the calendar) reach it by its interface.
  auto* source = table.App().Instances().Find<platform::IOrientationSource>();
  ASSERT_EQ(source, static_cast<platform::IOrientationSource*>(handler));
  std::vector<bool> heard;
  // The returned listener has to be held for the callback to stay subscribed until the resize
  // below.
  OrientationListener calendar = source->SubscribeVertical([&](bool v) { heard.push_back(v); });
  // The new table still follows the handler.
  table.Run("resize 1920 1080");
  table.Run("frames 1");
  EXPECT_FALSE(table.Manager().IsVertical());
  EXPECT_EQ(Orientation(table)["canvas"]["match"], 1.0);
  // Exactly one entry: the flip is heard once, and subscribing doesn't itself report the current
  // value.
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_FALSE(source->IsVerticalNow());
}

}  // namespace
}  // namespace solitaire::test
