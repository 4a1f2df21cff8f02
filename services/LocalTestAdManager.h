#pragma once
// Our own ad provider for development builds and tests ("LocalTest"): everything is always ready,
// and the ads are placeholders drawn in the app, each on an overlay of its own above every window:
//   interstitial  a full-screen panel "Test interstitial" with a Close button (node "AdClose"):
//                 Shown when it opens, Closed when Close is pressed;
//   rewarded      a full-screen panel "Test rewarded video" with Watch ("AdWatch": Rewarded, then
//                 Closed) and Skip ("AdSkip": Skipped);
//   banner        a strip of GetBannerHeightInPixels() screen pixels at the record's banner position.
// It is named by the record's advertisementProviders like a network; the release record names none.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "services/AdTypes.h"

namespace platform {
class Node;
}

namespace solitaire {

class LocalTestAdManager : public platform::Component, public IAdManager {
 public:
  static constexpr const char* AD_OVERLAY_NODE = "LocalTestAd";
  static constexpr const char* BANNER_NODE = "LocalTestBanner";
  static constexpr int OVERLAY_SORTING_ORDER = 3000;  // above the dialogs and the consent windows

  void SetOrder(int order) { order_ = order; }

  int Order() const override { return order_; }
  bool isInterstitialReady() override { return !OverlayOpen(); }
  bool IsRewardedVideoReady() override { return !OverlayOpen(); }
  bool IsBannerReady() override { return true; }
  void ShowInterstitialByZone(const std::string& zone, InterstitialCallback callback) override;
  void ShowInterstitialByKind(InterstitialKind kind, InterstitialCallback callback) override;
  void ShowRewardedVideo(RewardedAdCallback callback) override;
  void ShowMediationTest() override;
  void ShowConsentWindow() override;
  void ShowBanner(BannerPosition position) override;
  void HideBanner() override;
  std::string Name() const override { return "LocalTest"; }

  bool OverlayOpen() const { return overlay_.Get() != nullptr; }
  // "interstitial", "rewarded" or "" (for the dump).
  const std::string& OverlayKind() const { return overlayKind_; }
  const std::string& OverlayZone() const { return zone_; }
  bool BannerVisible() const { return banner_.Get() != nullptr; }

 protected:
  void OnDestroy() override;

 private:
  platform::Node* OpenOverlay(const std::string& kind, const std::string& title);
  void CloseOverlay();

  int order_ = -1;
  platform::Weak<platform::Node> overlay_;
  platform::Weak<platform::Node> banner_;
  std::string overlayKind_;
  std::string zone_;
  InterstitialCallback interstitial_;
  RewardedAdCallback rewarded_;
};

}  // namespace solitaire
