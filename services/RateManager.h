#pragma once
// Asks the player to rate the game, until they have, when a trigger allows: enough play since the
// last prompt (the time trigger) or enough launches (the launch trigger); either one is enough when
// both are on. On desktop the prompt is our own dialog ("Rate", "Not now") on an overlay of its own;
// it waits while the player moves a card, cards are moving, or another window (consent, an ad, one
// of the game's windows through IRatePromptGate) is open. "Rate" opens the record's full store
// address in the system browser; a record without one never prompts.
//
// The caller's callback is called once with the true answer. "Not now" waits an interval of play
// (the time trigger) or a later launch (the launch trigger) before asking again. Play time is
// stored when the app is paused and when it quits, so a killed app loses at most one session's
// part since the last pause.

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "services/RateSettings.h"

namespace platform {
class Node;
}

namespace solitaire {

struct OstraSettings;

// What the game tells the prompt: whether it may open now (no window of the game open, no move
// playing). Found in the app's instances; without one only the framework's own checks apply.
class IRatePromptGate {
 public:
  virtual ~IRatePromptGate() = default;
  virtual bool CanShowRatePrompt() = 0;
};

using RateCallback = std::function<void(bool rated)>;

class RateManager : public platform::Component {
 public:
  static constexpr const char* GAME_TIME_KEY = "RateManager::gameTime";
  static constexpr const char* SHOW_TIME_KEY = "RateManager::showTime";
  static constexpr const char* RATED_KEY = "RateManager::rated";
  static constexpr const char* LAUNCH_KEY = "OSTRA_numAppLaunch";
  // The first launch at which the launch trigger may fire again after "Not now" (our own key).
  static constexpr const char* NEXT_LAUNCH_KEY = "RateManager::nextLaunch";
  static constexpr const char* DIALOG_NODE = "RateDialog";
  static constexpr int DIALOG_SORTING_ORDER = 2500;

  static RateManager* Instance();
  // False without an instance, with LoadRateManager off, without a full store address, or when no
  // trigger fires; otherwise the prompt opens (as soon as nothing is in its way) and true.
  static bool TryToShowRate(RateCallback callback);
  // The rate-now action of a button: the rate event, then the callback with true.
  static bool ButtonRateAction(RateCallback callback);
  // The record's text read: defaults with one warning when it is damaged.
  static RateSettings ParseRateSettings(const std::string& text);
  // A full http(s) address: a scheme, a host and no blanks.
  static bool IsFullUrl(const std::string& url);

  std::shared_ptr<const OstraSettings> settings;  // null: taken from the start-up manager at Start

  float gameTime = 0;  // play seconds of earlier runs
  float showTime = 0;  // the play second at which the next prompt is due
  float nextInterval = 0;
  int numAppLaunch = 0;
  bool rated = false;

  const RateSettings& Rate() const { return rate_; }
  const std::string& StoreUrl() const { return url_; }
  double SessionSeconds() const;
  bool DialogOpen() const { return dialog_.Get() != nullptr; }
  bool PromptPending() const { return pending_; }
  // The last answer given to a caller: "rated", "not rated" or "".
  const std::string& LastAnswer() const { return lastAnswer_; }

  // The prompt itself, as a trigger opens it (the text-fit walk opens it in every language).
  void OpenDialog();
  // The dialog's two buttons (also what the driver taps).
  void OnRate();
  void OnNotNow();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool MakeDecision();
  bool MayOpenNow();
  void CloseDialog();
  void RateEvent();
  void Answer(bool result);
  void StoreTimes();

  RateSettings rate_;
  std::string url_;
  RateCallback rateCallback_;
  platform::Weak<platform::Node> dialog_;
  std::int64_t sessionStartUs_ = 0;
  int signalListener_ = 0;
  bool claimed_ = false;
  bool active_ = false;
  bool pending_ = false;
  bool developmentBuild_ = false;
  std::string lastAnswer_;
};

}  // namespace solitaire
