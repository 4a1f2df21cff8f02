#pragma once
// The start-up scene's manager: it resolves the framework settings record, switches the framework
// store's encryption, shows the logo with its sound for animationTime seconds, optionally a splash
// panel, runs the consent step, creates the framework's managers group as its child (kept across
// scenes with it) and, 1 second later, loads the game's first scene, once only.
//   logo (animationTime) -> [splash panel (button press, or animationTime)] -> consent -> managers
//   -> 1 s -> post "AnalyticsManager.TrackBase", load sceneToLoad.
// Other framework modules find it above them (GetComponentInParent) and read `settings()`.

#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace platform {
class AudioSource;
class Image;
class Node;
}  // namespace platform

namespace solitaire {

struct OstraSettings;

class LogoSceneManager : public platform::Component {
 public:
  static constexpr const char* TRACK_BASE_MESSAGE = "AnalyticsManager.TrackBase";
  static constexpr const char* MANAGERS_NODE = "FrameworkManagers";

  LogoSceneManager();
  ~LogoSceneManager() override;

  // The start-up manager of the app running now, or null.
  static LogoSceneManager* Instance();

  // The resolved record: the assigned one if any, else the resource "NimboSettings". When neither
  // exists: logs the error "Nimbo Settings not found!", quits the app with exit code -1, and gives
  // null. Resolved once.
  const OstraSettings* settings();
  const std::string& sceneToLoad();
  float animationTime();
  bool encryptedPlayerPrefs();

  // ---- authored parts (set by the scene's builder before the first frame) ----
  std::string ManagersPrefab;                             // ""    template of the managers group
  std::shared_ptr<const OstraSettings> assignedSettings;  // null  a record given to the scene itself
  platform::Image* backgroundImage = nullptr;             //       the full-screen background
  platform::Image* logoImage = nullptr;                   //       the logo, fitted in its box keeping its aspect
  bool yaLanzado = false;                                 //       the first scene has been launched

  // ---- steps (public for the platform callbacks and tests) ----
  // Logs "LoadGDPR" and asks the consent manager for its step; OnConsentClosed follows.
  void LoadGDPR();
  // Consent is over (or was not needed): the managers group once, then the launch 1 s later.
  void OnConsentClosed();
  // Unless launched already or sceneToLoad is empty: posts "AnalyticsManager.TrackBase", loads
  // sceneToLoad and sets yaLanzado. When another scene has replaced the start-up scene meanwhile
  // (a script's load-scene), it only sets yaLanzado.
  void Launch();
  // The tracking-authorization step: logs "LoadTransparency NUEVO"; its completion logs
  // "OnAuthorizationRequestDone llamamos GDPR" and runs the consent step.
  void LoadTransparency();
  void OnAuthorizationRequestDone();

  // What the scene has done so far, for tests and the state dump.
  const std::string& LogoClip() const { return logoClip_; }
  platform::Node* SplashPanel() const { return splashPanel_.Get(); }
  platform::Node* Managers() const { return managers_.Get(); }
  int ConsentRequests() const { return consentRequests_; }
  bool SkipsWaits() const { return skipWaits_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Routine Sequence();
  platform::Routine SplashTimeout();
  platform::Routine LaunchLater();
  platform::Routine LaunchNextFrame();
  void ShowSplash();
  void AddFrameworkModules(platform::Node& group);
  void ShowPictures();
  // The logo canvas shows the table's colour only (a start without the logo, or after the consent
  // dialog, whose answer leads straight on to the table).
  void ShowTableColour();
  void PlayLogoSound();
  double Wait(double seconds) const { return skipWaits_ ? 0.0 : seconds; }

  std::shared_ptr<const OstraSettings> resolved_;
  bool resolvedOnce_ = false;
  bool skipWaits_ = false;
  bool consentStarted_ = false;
  bool askingConsent_ = false;  // inside the consent module's call: its callback now means "not needed"
  int consentRequests_ = 0;
  std::string logoClip_;
  std::string startScene_;  // the scene this manager was made in
  std::unique_ptr<platform::AudioSource> audioSource_;
  platform::Weak<platform::Node> splashPanel_;
  platform::Weak<platform::Node> managers_;
};

}  // namespace solitaire
