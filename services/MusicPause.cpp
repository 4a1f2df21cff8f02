/*
 * Mutes and restores a music source on two bus messages, observed from OnEnable until OnDisable.
 */
#include "services/MusicPause.h"

#include "platform/audio/AudioSource.h"

namespace solitaire {

void MusicPause::OnEnable() {
  MessageManager& bus = MessageManager::Of(GetApp());
  pauseObserver_ = bus.AddObserver(PAUSE_MESSAGE, [this](const Message&) { Pause(); });
  unpauseObserver_ = bus.AddObserver(UNPAUSE_MESSAGE, [this](const Message&) { Unpause(); });
}

void MusicPause::OnDisable() {
  MessageManager& bus = MessageManager::Of(GetApp());
  bus.RemoveObserver(PAUSE_MESSAGE, pauseObserver_);
  bus.RemoveObserver(UNPAUSE_MESSAGE, unpauseObserver_);
}

void MusicPause::Pause() {
  // A second pause would read the muted volume: 0.6 is saved first, then 0 would replace it, and
  // Unpause would restore silence.
  if (paused_) return;
  paused_ = true;
  if (!audioSource) return;
  volume_ = audioSource->Volume();
  audioSource->SetVolume(0);
}

void MusicPause::Unpause() {
  if (!paused_) return;
  paused_ = false;
  if (audioSource) audioSource->SetVolume(volume_);
}

}  // namespace solitaire
