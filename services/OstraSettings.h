#pragma once
// The framework settings record: what every framework module (advertising, analytics, rating,
// notifications, localization, start-up, toasts, cross-promotion) reads its configuration from. It
// is authored with the app as data/NimboSettings.json and registered as the resource "NimboSettings"
// (OstraSettingsResource). Defaults below are those of a new record; the authored one differs where
// the app chose otherwise. Pictures, sounds and templates are named by their resource names.
// Read and written through Fields(io) (platform/json): members in this order, enums as numbers.

#include <string>
#include <vector>

namespace solitaire {

enum class BannerPosition { bottom = 0, top = 1 };
enum class AnalyticsProviders { Facebook = 0, Firebase = 1, Kochava = 2, Singular = 3, Tenjin = 4, Ironsource = 5 };

// The application ids and placements of one ad network (the same shape for each of them).
struct NetworkSettings {
  std::string AndroidAppId;                  // ""  network's app id on Android
  std::string AndroidInterstitialPlacement;  // ""
  std::string AndroidRewardedPlacement;      // ""
  std::string AndroidBannerPlacement;        // ""
  std::string iosAppId;                      // ""  network's app id on iOS
  std::string iosInterstitialPlacement;      // ""
  std::string iosRewardedPlacement;          // ""
  std::string iosBannerPlacement;            // ""

  template <class Io>
  void Fields(Io& io) {
    io("AndroidAppId", AndroidAppId);
    io("AndroidInterstitialPlacement", AndroidInterstitialPlacement);
    io("AndroidRewardedPlacement", AndroidRewardedPlacement);
    io("AndroidBannerPlacement", AndroidBannerPlacement);
    io("iosAppId", iosAppId);
    io("iosInterstitialPlacement", iosInterstitialPlacement);
    io("iosRewardedPlacement", iosRewardedPlacement);
    io("iosBannerPlacement", iosBannerPlacement);
  }
};

// The mediation network's SDK key and ad units.
struct AppLovinNetworkSettings {
  std::string AppLovin_SDK_KEY;             // ""
  std::string AndroidInterstitialAdUnitId;  // ""
  std::string AndroidRewardedAdUnitId;      // ""
  std::string AndroidBannerAdUnitId;        // ""
  std::string iosInterstitialAdUnitId;      // ""
  std::string iosRewardedAdUnitId;          // ""
  std::string iosBannerAdUnitId;            // ""

  template <class Io>
  void Fields(Io& io) {
    io("AppLovin_SDK_KEY", AppLovin_SDK_KEY);
    io("AndroidInterstitialAdUnitId", AndroidInterstitialAdUnitId);
    io("AndroidRewardedAdUnitId", AndroidRewardedAdUnitId);
    io("AndroidBannerAdUnitId", AndroidBannerAdUnitId);
    io("iosInterstitialAdUnitId", iosInterstitialAdUnitId);
    io("iosRewardedAdUnitId", iosRewardedAdUnitId);
    io("iosBannerAdUnitId", iosBannerAdUnitId);
  }
};

// A language and the font its texts are shown in.
struct LocalizedFont {
  std::string language;  // ""  language name as in the localization file
  std::string font;      // ""  font resource name

  template <class Io>
  void Fields(Io& io) {
    io("language", language);
    io("font", font);
  }
};

struct CrossPromoSettings {
  std::string destinationAddressable;  // ""  where the cross-promotion popup is loaded from

  template <class Io>
  void Fields(Io& io) {
    io("destinationAddressable", destinationAddressable);
  }
};

struct OstraSettings {
  static constexpr const char* RESOURCE_NAME = "NimboSettings";

  // ---- advertising ----
  bool LoadAdvertisementModule = false;                    // false   create the advertising module
  bool enableInterstitial = true;                          // true
  int fromLevel = 0;                                       // 0       first level that may show interstitials
  bool useTimeBetweenInterstitials = true;                 // true
  float timePreventInterstitialFromReward = 30;            // 30      s without interstitial after a rewarded video
  float timePreventInterstitualFromInterstitial = 40;      // 40      s between two interstitials
  bool enableRewardedVideo = true;                         // true
  int videoRewardAmount = 0;                               // 0
  bool enableBanner = true;                                // true
  BannerPosition bannerPosition = BannerPosition::bottom;  // bottom
  std::vector<std::string> advertisementProviders;         // empty   network names, in waterfall order
  bool UseIronSourceAdQuality = false;                     // false
  bool UsePauseMusicOnIos = true;                          // true    pause the music while an ad shows
  bool UsePauseGameOnIos = true;                           // true    pause the game while an ad shows
  bool UsePauseMusicOnAndroid = false;                     // false
  bool UsePauseGameOnAndroid = false;                      // false
  NetworkSettings FyberSettings;                           //         per-network ids
  NetworkSettings VungleSettings;
  AppLovinNetworkSettings AppLovinSettings;
  NetworkSettings AdColonySettings;
  std::string LabCave_AppKeyAndroid;  // ""      the networks' app keys
  std::string LabCave_AppKeyIOS;
  std::string AdMob_AppKeyAndroid;
  std::string AdMob_AppKeyIOS;
  std::string AdMobBidding_BannerKeyAndroid;
  std::string AdMobBidding_InterstitialKeyAndroid;
  std::string AdMobBidding_RewardedKeyAndroid;
  std::string AdMobBidding_BannerKeyIOS;
  std::string AdMobBidding_InterstitialKeyIOS;
  std::string AdMobBidding_RewardedKeyIOS;
  std::string Ironsource_AppKeyAndroid;
  std::string Ironsource_AppKeyIOS;
  std::string UnityAds_GameIdAndroid;
  std::string UnityAds_GameIdIOS;
  std::string ChartboostPrefab;            // ""      template name
  bool activateLog = false;                // false   the advertising module logs verbosely
  std::vector<std::string> TestDeviceIds;  // empty

  // ---- analytics ----
  bool LoadAnalyticsModule = false;                    // false
  std::string analyticsSettings;                       // ""      the analytics record, as authored JSON text
  std::vector<AnalyticsProviders> analyticsProviders;  // empty
  std::string KochavaConfigurationPrefab;              // ""      template name

  // ---- rating ----
  bool LoadRateManager = false;  // false
  std::string androidIcon;       // ""      sprite name
  std::string iosIcon;           // ""      sprite name
  std::string rateSettings;      // ""      the rating record, as authored JSON text

  // ---- notifications ----
  bool LoadNotificationsModule = false;  // false
  std::string notificationsSettings;     // ""      the reminders record, as authored JSON text

  // ---- localization ----
  bool LoadLocalizationManager = false;       // false
  std::string localizationFile;               // ""      file name in the assets folder
  std::string localizationLanguage = "base";  // "base"
  std::vector<LocalizedFont> localizedFonts;  // empty

  // ---- start-up ----
  std::string sceneToLoad;            // ""      the game's first scene; "" stays on the logo
  float animationTime = 3;            // 3       seconds the logo (and a splash panel) shows
  bool encryptedPlayerPrefs = true;   // true    seal the framework store's values
  std::string logoBackgroundSprite;   // ""      sprite behind the logo
  std::string logoCorporationSprite;  // ""      the logo sprite (shown keeping its aspect ratio)
  std::string logoSoundClip;          // ""      clip played with the logo
  std::string splashPanel;            // ""      template of the optional splash panel
  std::string ToastPrefab;            // ""      template of the toast host
  std::string copyrightNotice;        // ""

  // ---- other modules ----
  bool LoadCrossPromoModule = false;  // false
  CrossPromoSettings crossPomoSettings;

  // ---- additions of this app ----
  std::string frameworkKeyFile = "framework.key";  // "framework.key"  file in the data folder holding the
                                                   //         framework store's key (made on first start)
  std::string consentWebAddress;                   // ""      the maker's web site the consent links are built on
  std::string productName;                         // ""      the app's name in the consent links
  std::string consentRegion = "auto";              // "auto"  the consent region on desktop: auto|inside|outside

  template <class Io>
  void Fields(Io& io) {
    io("LoadAdvertisementModule", LoadAdvertisementModule);
    io("enableInterstitial", enableInterstitial);
    io("fromLevel", fromLevel);
    io("useTimeBetweenInterstitials", useTimeBetweenInterstitials);
    io("timePreventInterstitialFromReward", timePreventInterstitialFromReward);
    io("timePreventInterstitualFromInterstitial", timePreventInterstitualFromInterstitial);
    io("enableRewardedVideo", enableRewardedVideo);
    io("videoRewardAmount", videoRewardAmount);
    io("enableBanner", enableBanner);
    io("bannerPosition", bannerPosition);
    io("advertisementProviders", advertisementProviders);
    io("UseIronSourceAdQuality", UseIronSourceAdQuality);
    io("UsePauseMusicOnIos", UsePauseMusicOnIos);
    io("UsePauseGameOnIos", UsePauseGameOnIos);
    io("UsePauseMusicOnAndroid", UsePauseMusicOnAndroid);
    io("UsePauseGameOnAndroid", UsePauseGameOnAndroid);
    io("FyberSettings", FyberSettings);
    io("VungleSettings", VungleSettings);
    io("AppLovinSettings", AppLovinSettings);
    io("AdColonySettings", AdColonySettings);
    io("LabCave_AppKeyAndroid", LabCave_AppKeyAndroid);
    io("LabCave_AppKeyIOS", LabCave_AppKeyIOS);
    io("AdMob_AppKeyAndroid", AdMob_AppKeyAndroid);
    io("AdMob_AppKeyIOS", AdMob_AppKeyIOS);
    io("AdMobBidding_BannerKeyAndroid", AdMobBidding_BannerKeyAndroid);
    io("AdMobBidding_InterstitialKeyAndroid", AdMobBidding_InterstitialKeyAndroid);
    io("AdMobBidding_RewardedKeyAndroid", AdMobBidding_RewardedKeyAndroid);
    io("AdMobBidding_BannerKeyIOS", AdMobBidding_BannerKeyIOS);
    io("AdMobBidding_InterstitialKeyIOS", AdMobBidding_InterstitialKeyIOS);
    io("AdMobBidding_RewardedKeyIOS", AdMobBidding_RewardedKeyIOS);
    io("Ironsource_AppKeyAndroid", Ironsource_AppKeyAndroid);
    io("Ironsource_AppKeyIOS", Ironsource_AppKeyIOS);
    io("UnityAds_GameIdAndroid", UnityAds_GameIdAndroid);
    io("UnityAds_GameIdIOS", UnityAds_GameIdIOS);
    io("ChartboostPrefab", ChartboostPrefab);
    io("activateLog", activateLog);
    io("TestDeviceIds", TestDeviceIds);
    io("LoadAnalyticsModule", LoadAnalyticsModule);
    io("analyticsSettings", analyticsSettings);
    io("analyticsProviders", analyticsProviders);
    io("KochavaConfigurationPrefab", KochavaConfigurationPrefab);
    io("LoadRateManager", LoadRateManager);
    io("androidIcon", androidIcon);
    io("iosIcon", iosIcon);
    io("rateSettings", rateSettings);
    io("LoadNotificationsModule", LoadNotificationsModule);
    io("notificationsSettings", notificationsSettings);
    io("LoadLocalizationManager", LoadLocalizationManager);
    io("localizationFile", localizationFile);
    io("localizationLanguage", localizationLanguage);
    io("localizedFonts", localizedFonts);
    io("sceneToLoad", sceneToLoad);
    io("animationTime", animationTime);
    io("encryptedPlayerPrefs", encryptedPlayerPrefs);
    io("logoBackgroundSprite", logoBackgroundSprite);
    io("logoCorporationSprite", logoCorporationSprite);
    io("logoSoundClip", logoSoundClip);
    io("splashPanel", splashPanel);
    io("ToastPrefab", ToastPrefab);
    io("copyrightNotice", copyrightNotice);
    io("LoadCrossPromoModule", LoadCrossPromoModule);
    io("crossPomoSettings", crossPomoSettings);
    io("frameworkKeyFile", frameworkKeyFile);
    io("consentWebAddress", consentWebAddress);
    io("productName", productName);
    io("consentRegion", consentRegion);
  }
};

}  // namespace solitaire
