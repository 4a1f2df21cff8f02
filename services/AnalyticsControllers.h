#pragma once
// The analytics controllers: the interface every provider implements, the base that turns each
// operation into one TrackEvent with the base event names, the inert controllers of the providers
// that have no SDK on this platform (they start and send nothing), and the desktop's own
// LocalFileAnalyticsController, which appends one JSON line per event to analytics.jsonl in the
// data folder (kept near 1 MB: a full file is moved to analytics.jsonl.1, replacing the older one).

#include <any>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "services/OstraSettings.h"

namespace solitaire {

using AnalyticsParams = std::map<std::string, std::any>;

class IAnalyticsController {
 public:
  virtual ~IAnalyticsController() = default;
  virtual void TrackScreen(const std::string& screenName) = 0;
  virtual void TrackLogin(const std::string& socialNetwork) = 0;
  virtual void TrackInvite(int amount, const std::string& socialNetwork) = 0;
  virtual void TrackShare(const std::string& socialNetwork) = 0;
  virtual void TrackLevelProgression(int currentLevel) = 0;
  virtual void TrackMovesAdded() = 0;
  virtual void TrackObtainedCoins(const std::string& origin, int coins) = 0;
  virtual void TrackRate(const std::string& origin) = 0;
  virtual void TrackShowRatePopup(const std::string& origin) = 0;
  virtual void TrackInterstitial(int numAds) = 0;
  virtual void TrackRewardedVideo(int numAds) = 0;
  virtual void TrackEvent(const std::string& eventName, const AnalyticsParams& eventParams) = 0;
  virtual void TrackAdView4LTV(const std::string& networkName, const std::string& adType, const std::string& placement,
                               const std::string& size) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Init() = 0;
  virtual std::string Name() const = 0;
};

// Blanks to underscores.
std::string AnalyticsEventPart(const std::string& text);

class BaseAnalyticsController : public IAnalyticsController {
 public:
  explicit BaseAnalyticsController(std::string name) : name_(std::move(name)) {}
  void TrackScreen(const std::string& s) override { TrackEvent("Show_" + AnalyticsEventPart(s), {}); }
  void TrackLogin(const std::string& n) override { TrackEvent("Login_" + AnalyticsEventPart(n), {}); }
  void TrackInvite(int, const std::string& n) override { TrackEvent("Invitation_" + AnalyticsEventPart(n), {}); }
  void TrackShare(const std::string& n) override { TrackEvent("Share_" + AnalyticsEventPart(n), {}); }
  void TrackLevelProgression(int) override { TrackEvent("Level_Completed", {}); }
  void TrackMovesAdded() override { TrackEvent("Moves_Added", {}); }
  void TrackObtainedCoins(const std::string&, int) override { TrackEvent("Coins_Added", {}); }
  void TrackRate(const std::string&) override { TrackEvent("Rated", {}); }
  void TrackShowRatePopup(const std::string&) override { TrackEvent("Rate_Shown", {}); }
  void TrackInterstitial(int k) override { TrackEvent("Interstitial_" + std::to_string(k), {}); }
  void TrackRewardedVideo(int k) override { TrackEvent("Video_Reward_" + std::to_string(k), {}); }
  void TrackEvent(const std::string&, const AnalyticsParams&) override;
  void TrackAdView4LTV(const std::string&, const std::string&, const std::string&, const std::string&) override;
  bool IsInitialized() const override { return initialized_; }
  // Starts the controller; the providers without an SDK here have nothing to start.
  void Init() override { initialized_ = true; }
  std::string Name() const override { return name_; }

 protected:
  bool initialized_ = false;

 private:
  std::string name_;
};

// A provider of the record with no SDK on this platform: present, started, sends nothing.
class InertAnalyticsController : public BaseAnalyticsController {
 public:
  explicit InertAnalyticsController(AnalyticsProviders provider);
  void TrackEvent(const std::string&, const AnalyticsParams&) override {}
  void TrackAdView4LTV(const std::string&, const std::string&, const std::string&, const std::string&) override {}
};

// The attribution provider's own event names and parameters, where they differ from the base ones.
class AttributionAnalyticsController : public BaseAnalyticsController {
 public:
  using BaseAnalyticsController::BaseAnalyticsController;
  void TrackScreen(const std::string& s) override { TrackEvent("Show", {{"screenName", s}}); }
  void TrackLevelProgression(int level) override { TrackEvent("Level_Completed", {{"currentLevel", level}}); }
  void TrackMovesAdded() override { TrackEvent("Moves_Added", {}); }
  void TrackObtainedCoins(const std::string& origin, int coins) override {
    TrackEvent("Coins_Added", {{"origin", origin}, {"coins", coins}});
  }
  void TrackRate(const std::string& origin) override { TrackEvent("Rated", {{"origin", origin}}); }
  void TrackShowRatePopup(const std::string&) override { TrackEvent("Rate_Popup", {}); }
  void TrackInterstitial(int k) override { TrackEvent("Ads_Interstitial_" + std::to_string(k), {}); }
  void TrackRewardedVideo(int k) override { TrackEvent("Ads_Rewarded_" + std::to_string(k), {}); }
};

// The desktop's attribution controller: the attribution names, each event a line of the file.
class LocalFileAnalyticsController : public AttributionAnalyticsController {
 public:
  static constexpr const char* FILE_NAME = "analytics.jsonl";
  static constexpr std::uintmax_t MAX_BYTES = 1'000'000;

  // `clock` gives the UTC time text of each line.
  LocalFileAnalyticsController(std::filesystem::path folder, std::string installId, std::function<std::string()> clock);
  void TrackEvent(const std::string& eventName, const AnalyticsParams& eventParams) override;
  const std::filesystem::path& File() const { return file_; }
  // A write failed: the file is given up for this run (one warning), the game goes on.
  bool Stopped() const { return stopped_; }

 private:
  std::filesystem::path file_;
  std::string installId_;
  std::function<std::string()> clock_;
  bool stopped_ = false;
};

}  // namespace solitaire
