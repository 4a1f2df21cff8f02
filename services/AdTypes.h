#pragma once
// The advertising vocabulary shared by the manager and its network adapters: results, ad types,
// interstitial kinds, mediation types, the provider names, the two callbacks, the permission asked
// for by-zone interstitials and the adapter interface.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "services/OstraSettings.h"

namespace solitaire {

enum class AdResult { Skipped = 0, Failed = 1, NotReady = 2, Closed = 3, Rewarded = 4, Shown = 5 };
enum class AdType { Intertstitial = 0, Rewarded = 1 };
enum class InterstitialKind {
  Static = 0,
  Video = 1,
  PauseZone = 2,
  WinZone = 3,
  LoseZone = 4,
  StartLevelZone = 5,
  OnNewGameZone = 6,
  OnMainMenu = 7,
  OnLevelUP = 8,
  Any = 9
};
enum class MediationType { FirstServed = 0, Sequential = 1, Random = 2 };
enum class AdvertisementProviders {
  LabCave = 0,
  AdMob = 1,
  Ironsource = 2,
  UnityAds = 3,
  Chartboost = 4,
  AppLovin = 5,
  AdMobBidding = 6,
  Fyber = 7,
  Vungle = 8,
  AdColony = 9
};

// The results that end a show: after one of them the request is over.
inline bool IsTerminal(AdResult result) { return static_cast<int>(result) <= static_cast<int>(AdResult::Closed); }

const char* AdResultName(AdResult result);
const char* AdTypeName(AdType type);
// The kind's name ("Static" ... "Any"), also the zone name of a by-kind interstitial.
const char* InterstitialKindName(InterstitialKind kind);
const char* AdvertisementProvidersName(AdvertisementProviders provider);
// The provider of that name ("LabCave" ... "AdColony"), or none.
std::optional<AdvertisementProviders> ParseAdvertisementProvider(std::string_view name);

using InterstitialCallback = std::function<void(AdResult result)>;
using RewardedAdCallback = std::function<void(AdResult result, const std::string& type, double amount)>;

class IAdPermission {
 public:
  virtual ~IAdPermission() = default;
  virtual bool CanShow(const std::string& zone) = 0;
};

// A network adapter. Show operations report through the callback they were given; the manager
// wraps every callback so the caller sees exactly one ending result.
class IAdManager {
 public:
  virtual ~IAdManager() = default;
  // The adapter's place in the waterfall: the index of its provider in the record's list (-1: none).
  virtual int Order() const = 0;
  virtual bool isInterstitialReady() = 0;
  virtual bool IsRewardedVideoReady() = 0;
  virtual bool IsBannerReady() = 0;
  virtual void ShowInterstitialByZone(const std::string& zone, InterstitialCallback callback) = 0;
  virtual void ShowInterstitialByKind(InterstitialKind kind, InterstitialCallback callback) = 0;
  virtual void ShowRewardedVideo(RewardedAdCallback callback) = 0;
  virtual void ShowMediationTest() = 0;
  virtual void ShowConsentWindow() = 0;
  virtual void ShowBanner(BannerPosition position) = 0;
  virtual void HideBanner() = 0;
  // The adapter's name for logs and the state dump.
  virtual std::string Name() const = 0;
};

}  // namespace solitaire
