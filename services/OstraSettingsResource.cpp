/*
 * Turns the app's JSON settings into a shared, read-only record. Register only checks that the
 * file is there and hands the resource system a loader; the file is opened and read when that
 * loader runs. The loader passes the text to Parse, which fills a record that starts with its
 * defaults and ends by putting stray numbers back in range.
 */
#include "services/OstraSettingsResource.h"

#include <fstream>
#include <sstream>
#include <string>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/json/JsonReader.h"
#include "services/OstraSettings.h"

namespace solitaire {

std::shared_ptr<const OstraSettings> OstraSettingsResource::Parse(std::string_view text, std::string_view origin) {
  auto record = std::make_shared<OstraSettings>();
  platform::JsonReadResult result = platform::FromJson(text, *record);
  // Only these two outcomes give up on the record. Any other failed result is logged below and the
  // record is still used, with whatever was read into it.
  if (result.status == platform::JsonReadResult::Status::NotJson ||
      result.status == platform::JsonReadResult::Status::NotObject) {
    platform::Log::Warning("framework settings " + std::string(origin) + " cannot be read: " + result.error);
    return nullptr;
  }
  if (!result.Ok())
    platform::Log::Warning("framework settings " + std::string(origin) + ": " + result.error + "; its default is kept");
  KeepNumbersInRange(*record, origin);
  return record;
}

void OstraSettingsResource::KeepNumbersInRange(OstraSettings& record, std::string_view origin) {
  const OstraSettings defaults;
  // Gathers the complaints of all the checks, so one warning names every number that was replaced.
  std::string outside;
  // A value outside [low, high] (or not a number at all) goes back to the default of a new record.
  auto keep = [&outside](const char* name, auto& value, auto fallback, double low, double high) {
    const double v = static_cast<double>(value);
    // Both bounds are allowed. A NaN fails both comparisons and so takes the default too. An
    // animationTime of 75 exceeds 60, is noted as outside, and becomes 3.
    if (v >= low && v <= high) return;
    std::ostringstream text;
    text << name << " " << v << " is outside " << low << " … " << high;
    outside += (outside.empty() ? "" : ", ") + text.str();
    value = fallback;
  };
  keep("animationTime", record.animationTime, defaults.animationTime, 0, kMaxAnimationTime);
  keep("timePreventInterstitialFromReward", record.timePreventInterstitialFromReward,
       defaults.timePreventInterstitialFromReward, 0, kMaxAdPause);
  keep("timePreventInterstitualFromInterstitial", record.timePreventInterstitualFromInterstitial,
       defaults.timePreventInterstitualFromInterstitial, 0, kMaxAdPause);
  keep("fromLevel", record.fromLevel, defaults.fromLevel, 0, kMaxCount);
  keep("videoRewardAmount", record.videoRewardAmount, defaults.videoRewardAmount, 0, kMaxCount);
  if (!outside.empty())
    platform::Log::Warning("framework settings " + std::string(origin) + ": " + outside + "; the defaults are used");
}

bool OstraSettingsResource::Register(platform::App& app, std::filesystem::path assetsFolder) {
  if (assetsFolder.empty() && app.HasDevice()) assetsFolder = app.GetDevice().StreamingAssetsFolder();
  const std::filesystem::path file = assetsFolder / FILE_NAME;
  std::error_code ec;
  // With an empty folder the path would be the bare file name, looked up in the working directory,
  // so that case is refused first. The error code keeps a failed lookup from throwing; it counts
  // as no file.
  if (assetsFolder.empty() || !std::filesystem::is_regular_file(file, ec)) return false;
  app.GetResources().RegisterLoader<OstraSettings>(
      OstraSettings::RESOURCE_NAME, [file]() -> std::shared_ptr<const OstraSettings> {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
          platform::Log::Warning("framework settings " + file.string() + " cannot be opened");
          return nullptr;
        }
        std::ostringstream text;
        text << in.rdbuf();
        return Parse(text.str(), file.string());
      });
  return true;
}

}  // namespace solitaire
