#pragma once
// Fans analytics events out to the controllers of the record's providers (and, on desktop, our own
// local file), subject to the record's per-event switches. Other modules post the request messages
// ("AnalyticsManager.TrackScreen", ...) or call the class-wide operations. The controllers exist
// only while consent allows analytics (consent law does not apply, or the player agreed): checked
// at start and every 15 s of real time. It also counts interstitials and rewarded videos against
// the record's milestones and reports day-N retention once per start.
// A message with a missing required or mistyped field is logged and dropped.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "services/AnalyticsControllers.h"
#include "services/AnalyticsSettings.h"
#include "services/MessageManager.h"

namespace solitaire {

enum class CrossPromoEvent { NotAvailable = 0, Shown = 1, Downloaded = 2 };

class AnalyticsManager : public platform::Component {
 public:
  static constexpr const char* INTERSTITIALS_KEY = "Analyticas_Ko_Interstitials";
  static constexpr const char* REWARDED_KEY = "Analyticas_Ko_Rewarded";
  static constexpr const char* FIRST_START_KEY = "FirstStartRetention";
  static constexpr const char* RETENTION_KEY = "RetentionDay";
  static constexpr const char* USER_ID_KEY = "Ostra.SingularUserId";
  static constexpr double CONSENT_PERIOD_SECONDS = 15;
  static constexpr double RETENTION_DELAY_SECONDS = 10;

  static AnalyticsManager* Instance();
  static AnalyticsSettings ParseAnalyticsSettings(const std::string& text);

  static void TrackScreen(const std::string& screenName);
  static void TrackLogin(const std::string& socialNetwork);
  static void TrackInvite(int amount, const std::string& socialNetwork);
  static void TrackShare(const std::string& socialNetwork);
  static void TrackMovesAdded();
  static void TrackObtainedCoins(const std::string& origin, int coins);
  static void TrackRate(const std::string& origin);
  static void TrackShowRatePopup(const std::string& origin);
  static void TrackLevelProgression(int level);
  static void TrackBase(const std::string& eventName, const AnalyticsParams& data);
  // "CrossPromo_" + the event's name, with "bundle" when given.
  static void TrackCrossPromo(CrossPromoEvent e, const std::string& bundle);
  static void TrackAdView4LTV(const std::string& networkName, const std::string& adType, const std::string& placement,
                              const std::string& size);
  static void TrackInterstitial();
  static void TrackRewardedVideo();
  static void RegisterAnalyticsController(IAnalyticsController* controller);

  std::shared_ptr<const OstraSettings> settings;  // null: taken from the start-up manager at Start

  const AnalyticsSettings& Analytics() const { return analytics_; }
  const std::vector<IAnalyticsController*>& Controllers() const { return analyticsControllers_; }
  bool ConsentAllows() const { return consentAllows_; }
  // The last ten events sent, "name" (for the dump).
  const std::deque<std::string>& LastEvents() const { return lastEvents_; }
  const LocalFileAnalyticsController* LocalFile() const { return localFile_; }
  // The install's id: "Ostra.SingularUserId", made once and kept.
  const std::string& UserId() const { return userId_; }
  // Re-evaluates consent now (the watcher does it every 15 s).
  void CheckConsent();
  void CheckRetention();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  template <class F>
  static void ForEach(F&& f);
  void Send(const std::string& name, const AnalyticsParams& params);
  void Observe();
  void RunMilestones(const char* key, const std::vector<int>& milestones, bool interstitial);
  std::string Today() const;

  AnalyticsSettings analytics_;
  std::vector<IAnalyticsController*> analyticsControllers_;
  std::vector<std::unique_ptr<IAnalyticsController>> owned_;
  LocalFileAnalyticsController* localFile_ = nullptr;
  std::vector<std::pair<std::string, MessageManager::ObserverId>> observers_;
  std::deque<std::string> lastEvents_;
  std::string userId_;
  bool claimed_ = false;
  bool active_ = false;
  bool consentAllows_ = false;
  bool mustTrackInterstitial = false;
  bool mustTrackRewarded = false;
  bool retentionDone_ = false;
  std::int64_t startUs_ = 0;
  std::int64_t lastConsentUs_ = 0;
};

}  // namespace solitaire
