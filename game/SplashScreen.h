#pragma once
// The splash scene "Splash": as it is built, the saved settings get their start-up steps (GameProgress
// InitPlayerPref, InitNamePref, InitCalendarPref, in this order), then 0.1 s later the table scene
// "Stage" replaces it. The steps run once per app run, whichever comes first: the splash scene, or
// the table scene started directly (tests and `load-scene Stage` do that).

#include "platform/scene/Component.h"

namespace platform {
class App;
}

namespace solitaire {

class SplashScreen : public platform::Component {
 public:
  static constexpr const char* kSceneName = "Splash";
  static constexpr double LOAD_DELAY = 0.1;  // seconds between the steps and the table scene

  // Registers the settings resources when missing and runs the three start-up steps of the saved
  // settings, once per app (later calls only make sure the resources are there).
  static void PreparePrefs(platform::App& app);
  // The scene: a plain background in the table's colour and this component.
  static void Build(platform::App& app);

 protected:
  void Awake() override;
  void Start() override;

 private:
  platform::Routine LoadStage();

  double createdAt_ = 0;  // game time the scene was made
};

}  // namespace solitaire
