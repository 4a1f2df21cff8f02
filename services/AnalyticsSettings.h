#pragma once
// The analytics record, authored as JSON text in the framework record's `analyticsSettings`.
// Read through Fields(io) (platform/json); every field defaults to empty / false.

#include <string>
#include <vector>

namespace solitaire {

struct AnalyticsSettings {
  std::vector<int> dayToTrackRetention;
  bool homeScreen = false;
  bool login = false;
  bool share = false;
  bool invite = false;
  bool rate = false;
  std::vector<int> levelsToTrack;
  bool movesAdded = false;
  bool coinsAdded = false;
  std::vector<std::string> appCurrencies;
  std::vector<std::string> userActions;
  std::vector<std::string> resourcesUpdatesPlacements;
  std::vector<int> numberOfInterstitialsToTrack;
  std::vector<int> numberOfRewardedToTrack;
  bool trackAdView4LTV = false;
  std::string SingularAPIKey;
  std::string SingularAPISecret;
  // ---- addition of this app ----
  bool localFileLog = false;  // false  the desktop's own controller: events as JSON lines in the data folder

  template <class Io>
  void Fields(Io& io) {
    io("dayToTrackRetention", dayToTrackRetention);
    io("homeScreen", homeScreen);
    io("login", login);
    io("share", share);
    io("invite", invite);
    io("rate", rate);
    io("levelsToTrack", levelsToTrack);
    io("movesAdded", movesAdded);
    io("coinsAdded", coinsAdded);
    io("appCurrencies", appCurrencies);
    io("userActions", userActions);
    io("resourcesUpdatesPlacements", resourcesUpdatesPlacements);
    io("numberOfInterstitialsToTrack", numberOfInterstitialsToTrack);
    io("numberOfRewardedToTrack", numberOfRewardedToTrack);
    io("trackAdView4LTV", trackAdView4LTV);
    io("SingularAPIKey", SingularAPIKey);
    io("SingularAPISecret", SingularAPISecret);
    io("localFileLog", localFileLog);
  }
};

}  // namespace solitaire
