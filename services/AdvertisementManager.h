#pragma once
// The advertising manager's class-wide operations, as the game's screens call them. The manager
// itself (its adapters, waterfall and policy) is not part of the app yet: with no instance every
// operation answers false or does nothing, and ShowBanner/HideBanner log that it is missing.

#include <functional>
#include <string>

namespace solitaire {

enum class AdResult { Skipped = 0, Failed = 1, NotReady = 2, Closed = 3, Rewarded = 4, Shown = 5 };
enum class AdType { Intertstitial = 0, Rewarded = 1 };
enum class InterstitialKind {
  Static = 0, Video = 1, PauseZone = 2, WinZone = 3, LoseZone = 4, StartLevelZone = 5, OnNewGameZone = 6,
  OnMainMenu = 7, OnLevelUP = 8, Any = 9
};

using InterstitialCallback = std::function<void(AdResult result)>;
using RewardedAdCallback = std::function<void(AdResult result, const std::string& type, double amount)>;

class AdvertisementManager {
 public:
  // The running manager; null while none exists (always, for now).
  static AdvertisementManager* Instance() { return nullptr; }

  static bool IsInterstitialReady();
  static bool IsRewardedVideoReady();
  static bool IsBannerReady();
  static bool WillShowInterstitial(int currentLevel);
  // The policy-gated request; false (and no callback) without a manager.
  static bool ShowInterstitial(int currentLevel, InterstitialCallback callback, InterstitialKind kind);
  static bool ShowRewardedVideo(RewardedAdCallback callback);
  // Logs "Ostra.AdvertisementManager has not been initialized." without a manager.
  static bool ShowBanner();
  static void HideBanner();
  static int GetBannerHeightInPixels() { return 80; }
};

}  // namespace solitaire
