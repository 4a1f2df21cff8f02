// The framework services on the real binary. Advertising: a copy of the game beside a framework record that switches
// the LocalTest provider on (and the pause of game and music during ads), driven line by line. The HUD asks for an
// interstitial where it always does (the Solution button); the placeholder ad covers the table with the game paused,
// its Close button ends it and the game plays on.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/Subprocess.h"
#include "tests/support/TempFolder.h"

namespace {

using e2e::Subprocess;
using nlohmann::json;
namespace fs = std::filesystem;

// The app's assets with the record replaced; the binary copied beside them (it finds data/ there).
class AdsInstall {
 public:
  explicit AdsInstall(const json& changes) {
    const fs::path data = folder_.Path() / "data";
    fs::create_directories(data);
    for (const auto& entry : fs::directory_iterator(E2E_DATA))
      if (entry.path().filename() != "NimboSettings.json")
        fs::create_symlink(entry.path(), data / entry.path().filename());
    std::ifstream in(fs::path(E2E_DATA) / "NimboSettings.json");
    json record = json::parse(in);
    record.update(changes);
    std::ofstream(data / "NimboSettings.json") << record.dump(2);
    fs::copy_file(SOLITAIRE_BINARY, Binary());
  }
  fs::path Binary() const { return folder_.Path() / "solitaire"; }
  fs::path DataDir() const { return folder_.Path() / "user"; }
  fs::path Folder() const { return folder_.Path(); }

 private:
  testsupport::TempFolder folder_;
};

json Dump(Subprocess& app) {
  app.WriteLine("dump -");
  return json::parse(app.ReadLine(20000), nullptr, false);
}

std::vector<std::string> Headless(const AdsInstall& install) {
  return {install.Binary().string(),
          "--headless",
          "--size",
          "1080x1920",
          "--data-dir",
          install.DataDir().string(),
          "--script",
          "-",
          "--seed",
          "5",
          "--no-logo",
          "--consent-region",
          "outside"};
}

const json kLocalTest = {{"LoadAdvertisementModule", true},
                         {"advertisementProviders", {"AdMob", "LocalTest"}},
                         {"UsePauseGameOnAndroid", true},
                         {"UsePauseMusicOnAndroid", true}};

TEST(AdsE2e, TheHudsInterstitialShowsThePlaceholderPausedAndCloseLetsTheGamePlayOn) {
  AdsInstall install(kLocalTest);
  Subprocess app(Headless(install));
  app.WriteLine("wait 3");
  json before = Dump(app);
  ASSERT_TRUE(before["ads"]["manager"].get<bool>()) << before["ads"].dump();
  EXPECT_EQ(before["ads"]["adManagers"], json::parse(R"([{"name":"AdMob","order":0},{"name":"LocalTest","order":1}])"));
  EXPECT_TRUE(before["ads"]["secondsSinceLastAd"].is_null());

  app.WriteLine("tap-node Solution");
  app.WriteLine("frames 2");
  json open = Dump(app);
  EXPECT_EQ(open["ads"]["localTest"]["overlay"], "interstitial");
  EXPECT_EQ(open["ads"]["timeScale"], 0.0);
  EXPECT_TRUE(open["ads"]["gamePaused"].get<bool>());
  EXPECT_EQ(open["ads"]["OSTRA_levels"], 1);
  app.WriteLine("screenshot " + (install.Folder() / "ad.png").string());
  // While the ad is up the table stands still (the deal and the solution replay wait).
  app.WriteLine("wait 3");
  json held = Dump(app);
  EXPECT_EQ(held["view"]["piles"], open["view"]["piles"]);
  // Minimising and restoring the window while the ad is open gives the game back.
  app.WriteLine("app pause");
  EXPECT_TRUE(Dump(app)["ads"]["appPaused"].get<bool>());
  app.WriteLine("app resume");
  json resumed = Dump(app);
  EXPECT_FALSE(resumed["ads"]["appPaused"].get<bool>());
  EXPECT_EQ(resumed["ads"]["timeScale"], 1.0);
  EXPECT_EQ(resumed["ads"]["localTest"]["overlay"], "interstitial") << "the ad itself is still up";

  app.WriteLine("tap-node AdClose");
  app.WriteLine("frames 2");
  json closed = Dump(app);
  EXPECT_EQ(closed["ads"]["localTest"]["overlay"], "");
  EXPECT_EQ(closed["ads"]["timeScale"], 1.0);
  EXPECT_FALSE(closed["ads"]["showOutstanding"].get<bool>());
  EXPECT_EQ(closed["ads"]["delivered"], json::parse(R"(["Interstitial:Shown","Interstitial:Closed"])"));
  app.WriteLine("wait 6");
  json later = Dump(app);
  EXPECT_NE(later["view"]["piles"], closed["view"]["piles"]) << "the game plays on";
  app.WriteLine("quit");
  EXPECT_EQ(app.Wait(), 0) << app.Errors();
  EXPECT_TRUE(fs::exists(install.Folder() / "ad.png"));
}

TEST(AdsE2e, TheReleaseRecordLoadsNoAdvertising) {
  std::ifstream in(fs::path(E2E_DATA) / "NimboSettings.json");
  const json record = json::parse(in);
  EXPECT_FALSE(record.value("LoadAdvertisementModule", false));
  AdsInstall install(json::object());
  Subprocess app(Headless(install));
  app.WriteLine("wait 3");
  app.WriteLine("tap-node Solution");
  app.WriteLine("frames 2");
  json state = Dump(app);
  EXPECT_FALSE(state["ads"]["manager"].get<bool>());
  EXPECT_EQ(state["ads"]["timeScale"], 1.0);
  app.WriteLine("quit");
  EXPECT_EQ(app.Wait(), 0) << app.Errors();
}

TEST(AdsE2e, AnUnknownAppLineEndsTheRunWithCodeTwo) {
  AdsInstall install(kLocalTest);
  Subprocess app(Headless(install));
  app.WriteLine("app sleep");
  EXPECT_EQ(app.Wait(), 2);
  EXPECT_NE(app.Errors().find("app pause|resume"), std::string::npos) << app.Errors();
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The rating prompt with a launch trigger of 1: it waits for the deal, opens over the table at
// rest, "Rate" opens the store address (a headless run logs it) and the next launch asks no more
// (a development build, which ignores the rated flag, asks again).
TEST(RateE2e, ThePromptWaitsForTheTableRateOpensTheStorePageAndTheNextLaunchAsksNoMore) {
  const std::string url = "https://games.example.com/solitaire/rate";
  AdsInstall install(
      {{"LoadRateManager", true}, {"rateSettings", json({{"afterNumLaunches", 1}, {"rateDesktopURL", url}}).dump()}});
  {
    Subprocess app(Headless(install));
    app.WriteLine("frames 3");
    json dealing = Dump(app);
    EXPECT_TRUE(dealing["rate"]["pending"].get<bool>()) << dealing["rate"].dump();
    EXPECT_FALSE(dealing["rate"]["dialog"].get<bool>()) << "not over the deal";
    app.WriteLine("wait 5");
    json open = Dump(app);
    ASSERT_TRUE(open["rate"]["dialog"].get<bool>()) << open["rate"].dump();
    app.WriteLine("screenshot " + (install.Folder() / "rate.png").string());
    app.WriteLine("tap-node RateButton");
    app.WriteLine("frames 2");
    json rated = Dump(app);
    EXPECT_FALSE(rated["rate"]["dialog"].get<bool>());
    EXPECT_EQ(rated["rate"]["lastAnswer"], "rated");
    EXPECT_TRUE(rated["rate"]["rated"].get<bool>());
    app.WriteLine("quit");
    EXPECT_EQ(app.Wait(), 0) << app.Errors();
  }
  EXPECT_NE(ReadText(install.DataDir() / "log.txt").find("Open URL: " + url), std::string::npos);
  Subprocess again(Headless(install));
  again.WriteLine("wait 5");
  json second = Dump(again);
  EXPECT_EQ(second["rate"]["numAppLaunch"], 2);
  EXPECT_TRUE(second["rate"]["rated"].get<bool>());
  EXPECT_EQ(second["rate"]["dialog"].get<bool>(), second["rate"]["developmentBuild"].get<bool>());
  EXPECT_GT(second["rate"]["storedGameTime"].get<double>(), 4.0) << "the first run's play time was kept";
  again.WriteLine("quit");
  EXPECT_EQ(again.Wait(), 0) << again.Errors();
}

// Analytics on the real binary with the local file on: the events of a real session (an interstitial
// milestone, the retention day a day later) become lines of analytics.jsonl, and only with the
// player's analytics consent.
json kAnalytics() {
  return {
      {"LoadAdvertisementModule", true},
      {"advertisementProviders", {"LocalTest"}},
      {"LoadAnalyticsModule", true},
      {"analyticsProviders", {3}},
      {"analyticsSettings",
       json({{"localFileLog", true}, {"numberOfInterstitialsToTrack", {1, 10}}, {"dayToTrackRetention", {1}}}).dump()}};
}

std::vector<std::string> ConsentInside(const AdsInstall& install) {
  std::vector<std::string> args = Headless(install);
  args.back() = "inside";
  return args;
}

std::vector<json> Lines(const fs::path& file) {
  std::vector<json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line, nullptr, false));
  return lines;
}

std::string Tomorrow() {
  const std::time_t t = std::time(nullptr) + 24 * 3600;
  std::tm local{};
  localtime_r(&t, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

TEST(AnalyticsE2e, WithConsentASessionsEventsAreWrittenAndTheRetentionDayFiresTheNextDay) {
  AdsInstall install(kAnalytics());
  const fs::path file = install.DataDir() / "analytics.jsonl";
  {
    Subprocess app(ConsentInside(install));
    app.WriteLine("wait 1");
    app.WriteLine("tap-node AcceptButton");
    app.WriteLine("wait 5");
    app.WriteLine("tap-node Solution");
    app.WriteLine("frames 2");
    app.WriteLine("tap-node AdClose");
    app.WriteLine("frames 3");
    app.WriteLine("wait 8");
    json state = Dump(app);
    EXPECT_TRUE(state["analytics"]["consentAllows"].get<bool>()) << state["analytics"].dump();
    EXPECT_EQ(state["analytics"]["controllers"],
              json::parse(R"(["SingularAnalyticsController","LocalFileAnalyticsController"])"));
    app.WriteLine("quit");
    EXPECT_EQ(app.Wait(), 0) << app.Errors();
  }
  std::vector<json> lines = Lines(file);
  // The launch, then the first interstitial's milestone under the attribution name.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["name"], "App_Start");
  EXPECT_EQ(lines[1]["name"].get<std::string>().rfind("Ads_Interstitial_", 0), 0u) << lines[1].dump();
  const std::string installId = lines[0]["installId"];
  EXPECT_EQ(installId.size(), 36u);
  {
    Subprocess app(ConsentInside(install));
    app.WriteLine("set-date " + Tomorrow());
    app.WriteLine("wait 12");
    app.WriteLine("quit");
    EXPECT_EQ(app.Wait(), 0) << app.Errors();
  }
  lines = Lines(file);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2]["name"], "App_Start");
  EXPECT_EQ(lines[3]["name"], "Retention_Day_1_");
  EXPECT_EQ(lines[3]["installId"], installId) << "the same install on the next launch";
}

TEST(AnalyticsE2e, WithoutConsentNothingIsWritten) {
  AdsInstall install(kAnalytics());
  Subprocess app(ConsentInside(install));
  app.WriteLine("wait 1");
  app.WriteLine("tap-node DeclineButton");
  app.WriteLine("wait 5");
  app.WriteLine("tap-node Solution");
  app.WriteLine("frames 2");
  app.WriteLine("tap-node AdClose");
  app.WriteLine("frames 3");
  app.WriteLine("wait 12");
  json state = Dump(app);
  EXPECT_FALSE(state["analytics"]["consentAllows"].get<bool>()) << state["analytics"].dump();
  EXPECT_TRUE(state["analytics"]["controllers"].empty());
  app.WriteLine("quit");
  EXPECT_EQ(app.Wait(), 0) << app.Errors();
  EXPECT_FALSE(fs::exists(install.DataDir() / "analytics.jsonl"));
}

}  // namespace
