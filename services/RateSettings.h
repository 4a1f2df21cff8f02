#pragma once
// The rating prompt's record, authored as JSON text in the framework record's `rateSettings`.
// Defaults of a new record in the comments. Read through Fields(io) (platform/json).

#include <string>

namespace solitaire {

struct RateSettings {
  std::string rateGooglePlayURL = "market://details?id=";  // the Android store page's prefix
  std::string rateIOSURL;                                  // ""     the Apple store page's prefix
  std::string rateAmazonURL;                               // ""     the Amazon store page's prefix
  bool isAmazonStore = false;                              // false
  bool useFirstTrigger = false;                            // false  the play-time trigger
  float firstTriggerInMinutes = 90;                        // 90     minutes of play before the first prompt
  float intervalMinutes = 20;                              // 20     minutes of play between prompts
  int afterLevel = 20;                                     // 20
  float debugTriggerInMinutes = 5;                         // 5      both of the above in a development build
  std::string rateDialog;                                  // ""     the own dialog's template (this app draws its own)
  bool activateCrosspromo = false;                         // false
  bool useNumLaunches = true;                              // true   the launch-count trigger
  int afterNumLaunches = 10;                               // 10     launches before the first prompt
  bool launchAtStartup = true;                             // true   ask at start-up
  // ---- addition of this app ----
  std::string rateDesktopURL;  // ""     the full http(s) address of the store page on desktop;
                               //        without one the prompt is never shown

  template <class Io>
  void Fields(Io& io) {
    io("rateGooglePlayURL", rateGooglePlayURL);
    io("rateIOSURL", rateIOSURL);
    io("rateAmazonURL", rateAmazonURL);
    io("isAmazonStore", isAmazonStore);
    io("useFirstTrigger", useFirstTrigger);
    io("firstTriggerInMinutes", firstTriggerInMinutes);
    io("intervalMinutes", intervalMinutes);
    io("afterLevel", afterLevel);
    io("debugTriggerInMinutes", debugTriggerInMinutes);
    io("rateDialog", rateDialog);
    io("activateCrosspromo", activateCrosspromo);
    io("useNumLaunches", useNumLaunches);
    io("afterNumLaunches", afterNumLaunches);
    io("launchAtStartup", launchAtStartup);
    io("rateDesktopURL", rateDesktopURL);
  }
};

}  // namespace solitaire
