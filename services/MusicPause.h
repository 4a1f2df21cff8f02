#pragma once
// Pauses its music source while an ad asks for it: on "AdvertisementManager.PauseMusic" the source
// is silenced, on "AdvertisementManager.UnpauseMusic" it gets its volume back; only while the
// component is enabled (a disabled one ignores both messages). Our sources have no pause of their
// own: the track goes on muted, which for the looping music is what the player hears as a pause.

#include "platform/scene/Component.h"
#include "services/MessageManager.h"

namespace platform {
class AudioSource;
}

namespace solitaire {

class MusicPause : public platform::Component {
 public:
  static constexpr const char* PAUSE_MESSAGE = "AdvertisementManager.PauseMusic";
  static constexpr const char* UNPAUSE_MESSAGE = "AdvertisementManager.UnpauseMusic";

  platform::AudioSource* audioSource = nullptr;  // null  the music source (not owned)

  bool IsPaused() const { return paused_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Pause();
  void Unpause();

  MessageManager::ObserverId pauseObserver_ = 0;
  MessageManager::ObserverId unpauseObserver_ = 0;
  bool paused_ = false;
  float volume_ = 1;
};

}  // namespace solitaire
