// Layouts chosen by the screen's proportions on the real table, the app run in-process and driven as
// a player would: the settings window's rows grow to fill the window on tablet proportions (where
// the window has room below its rows) and keep their height on phone shapes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessSession.h"
#include "platform/headless/Driver.h"
#include "tests/support/DriverDump.h"

namespace solitaire {
namespace {

using testsupport::DumpState;
using testsupport::NodeState;

constexpr const char* kRows = "Canvas/PopUpWindow/Holder/SettingsWindow/Panel/Rows";

// The settings window opened on a screen of that size.
DumpState SettingsOn(int width, int height) {
  SessionOptions options;
  options.width = width;
  options.height = height;
  options.dataDir = std::filesystem::temp_directory_path() /
                    ("solitaire-ratio-layout-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                     "-" + std::to_string(width) + "x" + std::to_string(height));
  std::filesystem::remove_all(options.dataDir);
  options.seed = 5;
  options.writeLogFile = false;
  options.firstScene = "Stage";
  options.noLogo = true;
  options.consentRegion = platform::ConsentRegionOverride::Outside;
  std::ostringstream out, err;
  DumpState dump;
  {
    HeadlessSession session(options, out, err);
    platform::Driver& driver = session.GetDriver();
    for (const char* line : {"wait 3", "tap-node Options", "wait 0.6"})
      EXPECT_NE(driver.Execute(line), platform::Driver::Outcome::Failed) << line << ": " << driver.LastError();
    dump = testsupport::ReadDump(driver);
  }
  std::filesystem::remove_all(options.dataDir);
  return dump;
}

struct Rows {
  double fill = 0;            // the lowest row's bottom, from the viewport's top, over the viewport's height
  double rowOverControl = 0;  // a row's height over its switch's (a fixed size in the window's units)
};

Rows Measure(const DumpState& dump) {
  Rows rows;
  const NodeState* viewport = dump.FindNode(kRows);
  const NodeState* row = dump.FindNode(std::string(kRows) + "/SwitchLine0");
  const NodeState* control = nullptr;
  for (const NodeState& n : dump.nodes)
    if (n.name == "SoundSwitch" && n.path.rfind(kRows, 0) == 0) control = &n;
  EXPECT_TRUE(viewport && row && control && viewport->hasRect && row->hasRect && control->hasRect);
  if (!(viewport && row && control) || viewport->height <= 0 || control->height <= 0) return rows;
  double lowest = 0;
  const std::string prefix = std::string(kRows) + "/";
  for (const NodeState& n : dump.nodes)
    if (n.active && n.hasRect && n.path.rfind(prefix, 0) == 0 && n.path.find('/', prefix.size()) == std::string::npos)
      lowest = std::max(lowest, n.top + n.height - viewport->top);
  rows.fill = lowest / viewport->height;
  rows.rowOverControl = row->height / control->height;
  return rows;
}

TEST(RatioLayouts, SettingsRowsFillTheWindowOnTabletsAndKeepTheirHeightOnPhones) {
  struct Shape {
    int width, height;
    bool tablet;
  };
  const Shape shapes[] = {{1536, 2048, true},  {2048, 1536, true},  {1080, 1920, false},
                          {1920, 1080, false}, {2400, 1080, false}, {1080, 2400, false}};
  double leastTabletRow = 1e9, mostPhoneRow = 0;
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height);
    DumpState dump = SettingsOn(shape.width, shape.height);
    ASSERT_EQ(dump.windows, std::vector<std::string>{"SettingsWindow"});
    EXPECT_EQ(dump.String("orientation/ratioClass") == "Tablet", shape.tablet);
    Rows rows = Measure(dump);
    if (shape.tablet) {
      EXPECT_NEAR(rows.fill, 1.0, 0.005) << "the rows leave the window's foot empty";
      leastTabletRow = std::min(leastTabletRow, rows.rowOverControl);
    } else {
      mostPhoneRow = std::max(mostPhoneRow, rows.rowOverControl);
    }
  }
  EXPECT_LT(mostPhoneRow, leastTabletRow) << "phone rows grew as on a tablet, or tablet rows did not grow";
}

}  // namespace
}  // namespace solitaire
