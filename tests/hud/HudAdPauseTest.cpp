// The new-game ad on a device that pauses the game for it: the game comes back on the ad's ending
// result, at once when the ad is refused, when the app returns to the front, or after the watchdog.
#include <gtest/gtest.h>

#include <optional>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "services/AdTypes.h"
#include "services/AdvertisementManager.h"
#include "services/DevelopmentOnly.h"
#include "services/Dispatcher.h"
#include "tests/hud/HudFixture.h"
#include "tests/support/TempFolder.h"

namespace solitaire {
namespace {

// A network that is always ready and keeps the callback it is given.
class ReadyNetwork : public IAdManager {
 public:
  int Order() const override { return 0; }
  bool isInterstitialReady() override { return true; }
  bool IsRewardedVideoReady() override { return true; }
  bool IsBannerReady() override { return false; }
  void ShowInterstitialByZone(const std::string&, InterstitialCallback cb) override { interstitial = std::move(cb); }
  void ShowInterstitialByKind(InterstitialKind, InterstitialCallback cb) override { interstitial = std::move(cb); }
  void ShowRewardedVideo(RewardedAdCallback) override {}
  void ShowMediationTest() override {}
  void ShowConsentWindow() override {}
  void ShowBanner(BannerPosition) override {}
  void HideBanner() override {}
  std::string Name() const override { return "Ready"; }
  InterstitialCallback interstitial;
};

TEST(HudAdvertising, TheGamePausedForANewGameAdAlwaysComesBack) {
  struct Case {
    const char* name;
    int fromLevel;                   // a high level refuses the interstitial
    std::optional<AdResult> answer;  // what the network reports, if anything
    bool resume;                     // the app comes back to the front
    double seconds;                  // real time then run
    float scale;                     // the time scale at the end
  };
  const Case cases[] = {
      {"closed", 0, AdResult::Closed, false, 0.1, 1},
      {"still showing", 0, AdResult::Shown, false, 1, 0},
      {"refused", 1000, std::nullopt, false, 0.1, 1},
      {"no result, app resumed", 0, std::nullopt, true, 0.1, 1},
      {"no result, until the watchdog", 0, std::nullopt, false, HUDController::AD_WATCHDOG_SECONDS + 1, 1},
      {"no result, before the watchdog", 0, std::nullopt, false, HUDController::AD_WATCHDOG_SECONDS - 5, 0},
  };
  DevelopmentOnly::SetDevelopmentBuildForTests(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::LogCapture log;
    testsupport::TempFolder folder;
    platform::DeviceOptions options;
    options.dataFolder = folder.Path();
    platform::Device device(options);
    device.SetModel("KFTRWI", "Amazon");
    test::HudScene scene(1920, 1080, &device);  // landscape: no banner asked
    scene.app->GetWorld().CreateNode("Dispatcher")->AddComponent<Dispatcher>();
    auto record = std::make_shared<OstraSettings>();
    record->enableRewardedVideo = false;
    record->useTimeBetweenInterstitials = false;
    record->fromLevel = c.fromLevel;
    auto* ads = scene.app->GetWorld().CreateNode("AdvertisementManager")->AddComponent<AdvertisementManager>();
    ads->settings = record;
    ReadyNetwork network;
    scene.Frames(1);
    AdvertisementManager::RegisterAdManager(&network);
    scene.hud->ShowAds();
    if (c.answer && network.interstitial) network.interstitial(*c.answer);
    if (c.resume) {
      scene.app->SetPaused(true);
      scene.app->SetPaused(false);
    }
    scene.Seconds(c.seconds);
    EXPECT_EQ(scene.app->GetTime().TimeScale(), c.scale);
  }
  DevelopmentOnly::SetDevelopmentBuildForTests(std::nullopt);
}

}  // namespace
}  // namespace solitaire
