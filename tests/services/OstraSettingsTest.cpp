/*
 * Pins down the settings record from three sides: a default-constructed record written out as
 * JSON, the authored file loaded through an app's resources, and short texts given straight to
 * Parse. The first fixes member order and defaults, the second the values the app really starts
 * with, the third what survives damaged input. Parse gives null when the text is not a JSON
 * object; otherwise it gives a record in which unusable members fall back to the defaults that the
 * first test lists.
 */
#include "services/OstraSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/json/JsonWriter.h"
#include "services/OstraSettingsResource.h"
#include "tests/support/TempFolder.h"

namespace solitaire {
namespace {

// The ordered variant matters: plain nlohmann::json sorts its keys, which would hide the order in
// which the writer emitted them.
nlohmann::ordered_json Written(OstraSettings& record) {
  return nlohmann::ordered_json::parse(platform::ToJson(record));
}

TEST(OstraSettings, ANewRecordListsItsMembersInTheAuthoredOrderWithItsDefaults) {
  OstraSettings record;
  nlohmann::ordered_json json = Written(record);
  std::vector<std::string> names;
  for (const auto& [name, value] : json.items()) names.push_back(name);
  const std::vector<std::string> expected = {
      "LoadAdvertisementModule", "enableInterstitial", "fromLevel", "useTimeBetweenInterstitials",
      "timePreventInterstitialFromReward", "timePreventInterstitualFromInterstitial", "enableRewardedVideo",
      "videoRewardAmount", "enableBanner", "bannerPosition", "advertisementProviders", "UseIronSourceAdQuality",
      "UsePauseMusicOnIos", "UsePauseGameOnIos", "UsePauseMusicOnAndroid", "UsePauseGameOnAndroid", "FyberSettings",
      "VungleSettings", "AppLovinSettings", "AdColonySettings", "LabCave_AppKeyAndroid", "LabCave_AppKeyIOS",
      "AdMob_AppKeyAndroid", "AdMob_AppKeyIOS", "AdMobBidding_BannerKeyAndroid", "AdMobBidding_InterstitialKeyAndroid",
      "AdMobBidding_RewardedKeyAndroid", "AdMobBidding_BannerKeyIOS", "AdMobBidding_InterstitialKeyIOS",
      "AdMobBidding_RewardedKeyIOS", "Ironsource_AppKeyAndroid", "Ironsource_AppKeyIOS", "UnityAds_GameIdAndroid",
      "UnityAds_GameIdIOS", "ChartboostPrefab", "activateLog", "TestDeviceIds", "LoadAnalyticsModule",
      "analyticsSettings", "analyticsProviders", "KochavaConfigurationPrefab", "LoadRateManager", "androidIcon",
      "iosIcon", "rateSettings", "LoadNotificationsModule", "notificationsSettings", "LoadLocalizationManager",
      "localizationFile", "localizationLanguage", "localizedFonts", "sceneToLoad", "animationTime",
      "encryptedPlayerPrefs", "logoBackgroundSprite", "logoCorporationSprite", "logoSoundClip", "splashPanel",
      "ToastPrefab", "copyrightNotice", "LoadCrossPromoModule", "crossPomoSettings",
      // this app's additions, after the framework's own members
      "frameworkKeyFile", "consentWebAddress", "productName", "consentRegion"};
  // Compares the whole list, so a member that is added, dropped, renamed or moved fails here and
  // the expected list must change with the record.
  EXPECT_EQ(names, expected);

  struct Case {
    const char* member;
    nlohmann::ordered_json value;
  };
  // nlohmann compares integers and floating-point numbers by value, so 3 matches animationTime
  // even when it is written as 3.0.
  const Case defaults[] = {
      {"enableInterstitial", true},
      {"useTimeBetweenInterstitials", true},
      {"timePreventInterstitialFromReward", 30},
      {"timePreventInterstitualFromInterstitial", 40},
      {"enableRewardedVideo", true},
      {"enableBanner", true},
      {"bannerPosition", 0},
      {"advertisementProviders", nlohmann::ordered_json::array()},
      {"UsePauseMusicOnIos", true},
      {"UsePauseGameOnIos", true},
      {"UsePauseMusicOnAndroid", false},
      {"TestDeviceIds", nlohmann::ordered_json::array()},
      {"analyticsProviders", nlohmann::ordered_json::array()},
      {"localizationLanguage", "base"},
      {"sceneToLoad", ""},
      {"animationTime", 3},
      {"encryptedPlayerPrefs", true},
      {"copyrightNotice", ""},
      {"splashPanel", ""},
      {"LoadAdvertisementModule", false},
      {"frameworkKeyFile", "framework.key"},
  };
  for (const Case& c : defaults) {
    SCOPED_TRACE(c.member);
    // On a non-const object, operator[] inserts null for a missing name, so a misspelt member
    // shows up as a failed comparison.
    EXPECT_EQ(json[c.member], c.value);
  }
  // For these nested sections only the number of members is fixed, so adding one to either means
  // raising its count.
  EXPECT_EQ(json["AppLovinSettings"].size(), 7u);
  EXPECT_EQ(json["FyberSettings"].size(), 8u);
  EXPECT_EQ(json["crossPomoSettings"]["destinationAddressable"], "");
}

TEST(OstraSettings, TheAuthoredRecordOpensTheSplashAfterAShortLogoWithTheStoreSealed) {
  testsupport::TempFolder none;
  platform::App app;
  // The app's own data folder (the source tree's, as the app finds it from a build folder).
  ASSERT_TRUE(OstraSettingsResource::Register(app, SOLITAIRE_DATA_DIR));
  // Loading by name depends on the Register call above, which puts the parsed file among this
  // app's resources.
  auto record = app.GetResources().Load<OstraSettings>(OstraSettings::RESOURCE_NAME);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->sceneToLoad, "Splash");
  // The authored 0 replaces the default of 3, and "Splash" above replaces an empty default, so
  // both show that the file was read.
  EXPECT_FLOAT_EQ(record->animationTime, 0.0f);
  EXPECT_TRUE(record->encryptedPlayerPrefs);
  EXPECT_EQ(record->splashPanel, "");
  EXPECT_EQ(record->logoCorporationSprite, "logo/corporation");
  EXPECT_EQ(record->logoSoundClip, "logo/chime");
  EXPECT_FALSE(record->frameworkKeyFile.empty());
  // No key material in the authored record: it names a file, the key is made per install.
  std::ifstream in(std::string(SOLITAIRE_DATA_DIR) + "/NimboSettings.json");
  std::stringstream text;
  text << in.rdbuf();
  // The search includes the quotes, so it finds a string that is exactly key and does not trip
  // over longer names such as frameworkKeyFile.
  EXPECT_EQ(text.str().find("\"key\""), std::string::npos);

  EXPECT_FALSE(OstraSettingsResource::Register(app, none.Path())) << "no file there: nothing registered";
}

TEST(OstraSettings, BadRecordTextIsReportedAndAWrongMemberKeepsItsDefault) {
  struct Case {
    const char* text;
    bool loads;
    float animationTime;
    const char* sceneToLoad;
  };
  // The first two texts give no record: one doesn't parse, the other is an array. A wrong type
  // ("slow") and out-of-range numbers (1e9, -1) put animationTime back to 3 instead of clamping
  // it, while sceneToLoad from the same text is kept. An unknown member is ignored.
  const Case cases[] = {
      {"not json at all", false, 0, ""},
      {"[1, 2]", false, 0, ""},
      {R"({"animationTime": "slow", "sceneToLoad": "Splash"})", true, 3, "Splash"},
      {R"({"sceneToLoad": "Splash", "unknownMember": 1})", true, 3, "Splash"},
      {R"({"sceneToLoad": "Splash", "animationTime": 1e9})", true, 3, "Splash"},
      {R"({"sceneToLoad": "Splash", "animationTime": -1, "timePreventInterstitialFromReward": 1e30})", true, 3,
       "Splash"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh capture for each case, so the warning count below starts from zero.
    platform::LogCapture log;
    auto record = OstraSettingsResource::Parse(c.text, "test");
    ASSERT_EQ(record != nullptr, c.loads);
    if (record) {
      EXPECT_FLOAT_EQ(record->animationTime, c.animationTime);
      EXPECT_EQ(record->sceneToLoad, c.sceneToLoad);
    }
    // Of the present cases only the one with unknownMember counts as clean: it loads and doesn't
    // mention animationTime. The test goes by the text alone, so a new case with a valid
    // animationTime needs this condition changed too.
    const bool clean = c.loads && std::string(c.text).find("slow") == std::string::npos &&
                       std::string(c.text).find("animationTime") == std::string::npos;
    // Warnings are counted per text, not per member: the last case has two bad numbers and still
    // gives one.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), clean ? 0 : 1);
  }
}

}  // namespace
}  // namespace solitaire
