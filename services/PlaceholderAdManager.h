#pragma once
// The adapter of an ad network that has no SDK on this platform (every network but our own test
// provider on a desktop build): it takes its place in the waterfall and reports nothing ready. Asked
// to show anyway, it ends the request at once with NotReady, so no caller waits for an ad that cannot
// come. The one network with a banner that is always "ready" (UnityAds) shows nothing.

#include "services/AdTypes.h"

namespace solitaire {

class PlaceholderAdManager : public IAdManager {
 public:
  PlaceholderAdManager(AdvertisementProviders provider, int order) : provider_(provider), order_(order) {}

  int Order() const override { return order_; }
  bool isInterstitialReady() override { return false; }
  bool IsRewardedVideoReady() override { return false; }
  bool IsBannerReady() override { return provider_ == AdvertisementProviders::UnityAds; }
  void ShowInterstitialByZone(const std::string& zone, InterstitialCallback callback) override;
  void ShowInterstitialByKind(InterstitialKind kind, InterstitialCallback callback) override;
  void ShowRewardedVideo(RewardedAdCallback callback) override;
  void ShowMediationTest() override;
  void ShowConsentWindow() override;
  void ShowBanner(BannerPosition) override {}
  void HideBanner() override {}
  std::string Name() const override { return AdvertisementProvidersName(provider_); }

 private:
  AdvertisementProviders provider_;
  int order_;
};

}  // namespace solitaire
