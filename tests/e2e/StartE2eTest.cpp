// The whole start of the real binary with its authored timings, from a fresh data folder: the logo
// for 1.5 s, the consent dialog (consent law applying), the managers and the launch 1 s after the
// answer, the splash scene, and the dealt table; then the menu from the HUD's back control. The
// screenshots of the logo, the consent dialog and the menu are left in start-shots/ of the test's
// build folder for looking at.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/Subprocess.h"
#include "tests/support/TempFolder.h"

namespace {

using e2e::Subprocess;
using nlohmann::json;
namespace fs = std::filesystem;

json Dump(Subprocess& app) {
  app.WriteLine("dump -");
  std::string line = app.ReadLine();
  return json::parse(line, nullptr, /*allow_exceptions=*/false);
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
  json logo = Dump(app);
  ASSERT_FALSE(logo.is_discarded()) << app.Errors();
  EXPECT_EQ(logo["scene"], "Logo");
  EXPECT_EQ(logo["startUp"]["consentRequests"], 0);
  EXPECT_EQ(logo["startUp"]["logoSound"], "logo/chime");

  app.WriteLine("wait 1.4");
  EXPECT_EQ(Dump(app)["startUp"]["consentRequests"], 0) << "the logo holds for its 1.5 s";
  app.WriteLine("wait 0.15");
  json consent = Dump(app);
  EXPECT_EQ(consent["startUp"]["consentRequests"], 1);
  EXPECT_EQ(consent["consent"]["dialog"], "terms");
  EXPECT_EQ(consent["consent"]["Publicidad"], "NotAsked");
  app.WriteLine("screenshot " + (shots / "consent.png").string());

  app.WriteLine("wait 3");
  json waiting = Dump(app);
  EXPECT_EQ(waiting["scene"], "Logo") << "the start waits for the player's answer";
  EXPECT_FALSE(waiting["startUp"]["managers"].get<bool>());

  app.WriteLine("tap-text Accept");
  json accepted = Dump(app);
  EXPECT_TRUE(accepted["startUp"]["managers"].get<bool>());
  EXPECT_TRUE(accepted["startUp"]["dispatcher"].get<bool>());
  EXPECT_EQ(accepted["consent"]["Publicidad"], "Yes");
  EXPECT_EQ(accepted["consent"]["Analiticas"], "Yes");
  app.WriteLine("wait 0.9");
  EXPECT_EQ(Dump(app)["scene"], "Logo") << "the launch comes 1 s after the answer";
  app.WriteLine("wait 0.15");
  json launched = Dump(app);
  EXPECT_TRUE(launched["startUp"]["launched"].get<bool>());
  EXPECT_NE(launched["scene"], "Logo");

  app.WriteLine("wait 2.5");
  json table = Dump(app);
  EXPECT_EQ(table["scene"], "Stage");
  EXPECT_TRUE(table["loadSuccess"].get<bool>());
  EXPECT_FALSE(table["loadingOverlay"].get<bool>());
  EXPECT_EQ(table["view"]["piles"]["-100"].size(), 24u);
  EXPECT_EQ(table["counters"]["moves"], 0);

  app.WriteLine("tap-node Back");
  app.WriteLine("frames 2");
  app.WriteLine("screenshot " + (shots / "menu.png").string());
  json menu = Dump(app);
  EXPECT_TRUE(menu["menu"]["shown"].get<bool>());
  app.WriteLine("quit");
  EXPECT_EQ(app.Wait(), 0) << app.Errors();

  for (const char* shot : {"logo.png", "consent.png", "menu.png"}) EXPECT_GT(fs::file_size(shots / shot), 1000u) << shot;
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
    EXPECT_EQ(Dump(first)["consent"]["dialog"], "terms") << "--no-logo does not skip the consent step";
    first.WriteLine("tap-text Not Now");
    first.WriteLine("frames 3");
    EXPECT_EQ(Dump(first)["consent"]["Publicidad"], "No");
    first.WriteLine("quit");
    EXPECT_EQ(first.Wait(), 0) << first.Errors();
  }
  Subprocess again({SOLITAIRE_BINARY, "--headless", "--data-dir", data.string(), "--script", "-", "--no-logo",
                    "--consent-region", "inside"});
  again.WriteLine("frames 4");
  json state = Dump(again);
  EXPECT_EQ(state["consent"]["dialog"], "none") << "both answers are stored: no dialog";
  EXPECT_EQ(state["consent"]["Publicidad"], "No") << "the sealed store reads back with the install's key";
  EXPECT_TRUE(state["startUp"]["launched"].get<bool>());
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
