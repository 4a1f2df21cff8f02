#include "services/AdvertisementManager.h"

#include "platform/core/Log.h"

namespace solitaire {

namespace {
constexpr const char* NOT_INITIALIZED = "Ostra.AdvertisementManager has not been initialized.";
}

bool AdvertisementManager::IsInterstitialReady() { return false; }
bool AdvertisementManager::IsRewardedVideoReady() { return false; }
bool AdvertisementManager::IsBannerReady() { return false; }
bool AdvertisementManager::WillShowInterstitial(int) { return false; }
bool AdvertisementManager::ShowInterstitial(int, InterstitialCallback, InterstitialKind) { return false; }
bool AdvertisementManager::ShowRewardedVideo(RewardedAdCallback) { return false; }

bool AdvertisementManager::ShowBanner() {
  platform::Log::Warning(NOT_INITIALIZED);
  return false;
}

void AdvertisementManager::HideBanner() { platform::Log::Warning(NOT_INITIALIZED); }

}  // namespace solitaire
