/*
 * Answers each show request at once with NotReady, so a caller's callback runs before the call
 * returns, while the two window requests leave just a log line.
 */
#include "services/PlaceholderAdManager.h"

#include "platform/core/Log.h"

namespace solitaire {

void PlaceholderAdManager::ShowInterstitialByZone(const std::string&, InterstitialCallback callback) {
  if (callback) callback(AdResult::NotReady);
}

void PlaceholderAdManager::ShowInterstitialByKind(InterstitialKind, InterstitialCallback callback) {
  if (callback) callback(AdResult::NotReady);
}

void PlaceholderAdManager::ShowRewardedVideo(RewardedAdCallback callback) {
  // The callback's signature needs a currency and an amount, but the result is still NotReady.
  if (callback) callback(AdResult::NotReady, "virtual_currency", 1);
}

void PlaceholderAdManager::ShowMediationTest() {
  platform::Log::Info("ShowMediationTest not implemented in " + Name());
}

void PlaceholderAdManager::ShowConsentWindow() {
  platform::Log::Info("ShowConsentWindow not implemented in " + Name());
}

}  // namespace solitaire
