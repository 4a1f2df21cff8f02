// Advertising on the real binary: a copy of the game beside a framework record that switches the
// LocalTest provider on (and the pause of game and music during ads), driven line by line. The HUD
// asks for an interstitial where it always does (the Solution button); the placeholder ad covers the
// table with the game paused, its Close button ends it and the game plays on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
      if (entry.path().filename() != "NimboSettings.json") fs::create_symlink(entry.path(), data / entry.path().filename());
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
  return {install.Binary().string(), "--headless", "--size", "1080x1920", "--data-dir", install.DataDir().string(),
          "--script", "-", "--seed", "5", "--no-logo", "--consent-region", "outside"};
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

}  // namespace
