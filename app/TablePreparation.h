#pragma once
// Gets the table scene's heavy parts ready while the start-up scene shows the logo and waits, so that
// building the table computes nothing of them: the settings resources are registered, the authored
// settings read (with the two deal lists), and the art for the screen's size class drawn one part a
// frame (the logo is a still picture, so a slow frame there is not seen) together with the first
// table background; and the audio output is opened where the start left it shut (the page). The art
// catalogue's resource is the prepared art: when the table asks for it before every part is drawn
// (a start without the logo), what is left is drawn then, at once.
// Installed on the start-up scene's kept root by the app's scene list.

#include <memory>

#include "platform/scene/Component.h"

namespace platform {
class App;
class ArtCatalogue;
}  // namespace platform

namespace solitaire {

class TablePreparation : public platform::Component {
 public:
  // What the preparation has done so far (shared with the art catalogue's loader).
  struct Progress {
    int partsDrawn = 0;         // art parts drawn in the start-up scene's frames
    int partsLeftAtLoad = -1;   // parts still to draw when the art was first asked for (-1: not asked yet)
    bool settingsRead = false;  // the authored settings and the deal lists are in memory
    bool soundsMade = false;    // the sound clips are synthesised (else the first clip played makes them)
    bool done = false;          // every step is done
  };

  // The app's preparation, or null before the start-up scene made it.
  static TablePreparation* Of(platform::App& app);
  const Progress& GetProgress() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  struct State;
  platform::Routine Prepare();
  std::shared_ptr<State> state_;
};

}  // namespace solitaire
