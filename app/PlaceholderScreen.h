#pragma once
// The start scene until the table scene exists: a canvas with a title, a "PlayButton" that counts
// its taps (shown on its label) and shows a "Message", a "Clock" of the seconds since the scene
// started, and a row of two panels; the back key quits.
// It gives the driver and the dump something real to work on.

#include "platform/scene/Component.h"

namespace platform {
class App;
}

namespace solitaire {

class PlaceholderScreen : public platform::Component {
 public:
  static constexpr const char* kSceneName = "Placeholder";

  // Builds the scene's nodes.
  static void Build(platform::App& app);

  int Taps() const { return taps_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnPlay();

  int taps_ = 0;
  long long startUs_ = -1;  // game time of the scene's first update (-1: not yet)
};

}  // namespace solitaire
