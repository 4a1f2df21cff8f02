// The whole start of the real binary with its authored timings, from a fresh data folder: the logo,
// the consent dialog over it from the next frame (consent law applying), the managers and the launch
// after the answer, the splash scene, and the dealt table; then the menu from the HUD's back control. The
// screenshots of the logo, the consent dialog and the menu are left in start-shots/ of the test's
// build folder for looking at.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "tests/e2e/Subprocess.h"
#include "tests/support/DumpState.h"
#include "tests/support/TempFolder.h"

namespace {

using e2e::Subprocess;
using testsupport::DumpState;
namespace fs = std::filesystem;

// The next dump; a line that is not one fails the test where it is read.
DumpState Dump(Subprocess& app) {
  app.WriteLine("dump -");
  return testsupport::ParseDump(app.ReadLine());
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(StartEndToEnd, AFreshStartGoesThroughLogoAndConsentToADealtTableWithItsRealTimings) {
  const fs::path data = testsupport::ProcessTempPath("solitaire-e2e-start");
  fs::remove_all(data);
  const fs::path shots = fs::current_path() / "start-shots";
  fs::create_directories(shots);
  Subprocess app({SOLITAIRE_BINARY, "--headless", "--size", "1080x1920", "--data-dir", data.string(), "--script", "-",
                  "--seed", "3", "--consent-region", "inside"});

  app.WriteLine("frames 1");
  app.WriteLine("screenshot " + (shots / "logo.png").string());
  app.WriteLine("dump -");
  std::optional<DumpState> read = testsupport::TryParseDump(app.ReadLine());
  ASSERT_TRUE(read.has_value()) << app.Errors();
  const DumpState& logo = *read;
  EXPECT_EQ(logo.scene, "Logo");
  EXPECT_EQ(logo.Int("startUp/consentRequests"), 0) << "the logo's first frame comes first";
  EXPECT_EQ(logo.String("startUp/logoSound"), "logo/chime");

  app.WriteLine("wait 0.5");
  DumpState consent = Dump(app);
  EXPECT_EQ(consent.Int("startUp/consentRequests"), 1);
  EXPECT_EQ(consent.String("consent/dialog"), "terms");
  EXPECT_EQ(consent.String("consent/Publicidad"), "NotAsked");
  app.WriteLine("screenshot " + (shots / "consent.png").string());

  app.WriteLine("wait 3");
  DumpState waiting = Dump(app);
  EXPECT_EQ(waiting.scene, "Logo") << "the start waits for the player's answer";
  EXPECT_FALSE(waiting.Bool("startUp/managers"));

  app.WriteLine("tap-text Accept");
  DumpState accepted = Dump(app);
  EXPECT_TRUE(accepted.Bool("startUp/managers"));
  EXPECT_TRUE(accepted.Bool("startUp/dispatcher"));
  EXPECT_EQ(accepted.String("consent/Publicidad"), "Yes");
  EXPECT_EQ(accepted.String("consent/Analiticas"), "Yes");
  app.WriteLine("frames 1");
  DumpState launched = Dump(app);
  EXPECT_TRUE(launched.Bool("startUp/launched")) << "an answered dialog leads straight on: no second logo";
  EXPECT_NE(launched.scene, "Logo");

  app.WriteLine("wait 1.6");
  DumpState table = Dump(app);
  EXPECT_EQ(table.scene, "Stage");
  EXPECT_TRUE(table.loadSuccess);
  EXPECT_FALSE(table.Bool("loadingOverlay"));
  EXPECT_EQ(table.ViewPile(-100).size(), 24u);
  EXPECT_EQ(table.counters.moves, 0);

  app.WriteLine("tap-node Back");
  app.WriteLine("frames 2");
  app.WriteLine("screenshot " + (shots / "menu.png").string());
  DumpState menu = Dump(app);
  EXPECT_TRUE(menu.Bool("menu/shown"));
  app.WriteLine("quit");
  EXPECT_EQ(app.Wait(), 0) << app.Errors();

  for (const char* shot : {"logo.png", "consent.png", "menu.png"})
    EXPECT_GT(fs::file_size(shots / shot), 1000u) << shot;
  // The framework store and its per-install key are in the fresh data folder, the key owner-only.
  EXPECT_TRUE(fs::exists(data / "framework.db"));
  EXPECT_EQ(fs::status(data / "framework.key").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_NE(ReadFile(data / "log.txt").find("LoadGDPR"), std::string::npos);
  fs::remove_all(data);
}

TEST(StartEndToEnd, TheSecondStartAsksNoConsentAndTheNoLogoFlagSkipsOnlyTheWaits) {
  const fs::path data = testsupport::ProcessTempPath("solitaire-e2e-start-again");
  fs::remove_all(data);
  {
    Subprocess first({SOLITAIRE_BINARY, "--headless", "--data-dir", data.string(), "--script", "-", "--no-logo",
                      "--consent-region", "inside"});
    first.WriteLine("frames 2");
    EXPECT_EQ(Dump(first).String("consent/dialog"), "terms") << "--no-logo does not skip the consent step";
    first.WriteLine("tap-text Not Now");
    first.WriteLine("frames 3");
    EXPECT_EQ(Dump(first).String("consent/Publicidad"), "No");
    first.WriteLine("quit");
    EXPECT_EQ(first.Wait(), 0) << first.Errors();
  }
  Subprocess again({SOLITAIRE_BINARY, "--headless", "--data-dir", data.string(), "--script", "-", "--no-logo",
                    "--consent-region", "inside"});
  again.WriteLine("frames 4");
  DumpState state = Dump(again);
  EXPECT_EQ(state.String("consent/dialog"), "none") << "both answers are stored: no dialog";
  EXPECT_EQ(state.String("consent/Publicidad"), "No") << "the sealed store reads back with the install's key";
  EXPECT_TRUE(state.Bool("startUp/launched"));
  again.WriteLine("quit");
  EXPECT_EQ(again.Wait(), 0) << again.Errors();
  fs::remove_all(data);
}

TEST(StartEndToEnd, TheConsentRegionFlagTakesOnlyItsThreeWords) {
  Subprocess app({SOLITAIRE_BINARY, "--headless", "--script", "-", "--consent-region", "mars"});
  EXPECT_EQ(app.Wait(), 2);
  EXPECT_NE(app.Errors().find("--consent-region takes auto, inside or outside"), std::string::npos) << app.Errors();
}

}  // namespace
