/*
 * Plays one clip at a time on one mixer channel. Play halts the old clip, stores the new one and
 * either marks it as waiting, when the device is paused, or starts it through the device, which
 * wakes its output first; Resume later starts a waiting clip.
 */
#include "platform/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/MixerClip.h"

namespace platform {

AudioSource::AudioSource(AudioDevice* device, int channel) : device_(device), channel_(channel) {}

AudioSource::~AudioSource() {
  Stop();
  if (device_ != nullptr) device_->ReleaseChannel(this, channel_);
}

void AudioSource::Play(std::shared_ptr<const MixerClip> clip) {
  Stop();
  // Stop has already halted the channel, so dropping the last reference to the old clip here
  // cannot free bytes the mixer is still reading.
  clip_ = std::move(clip);
  if (clip_ == nullptr || channel_ < 0) return;
  if (device_ != nullptr && device_->IsPaused()) {
    waiting_ = true;
    return;
  }
  Start();
}

void AudioSource::Start() {
  const int volume = static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME));
  if (device_ != nullptr) {
    device_->Start(channel_, clip_->Chunk(), volume);  // wakes the output for it
  } else {
    Mix_Volume(channel_, volume);
    Mix_PlayChannel(channel_, clip_->Chunk(), 0);
  }
}

bool AudioSource::MixerLive() const { return channel_ >= 0 && !(device_ != nullptr && device_->IsSuspended()); }

void AudioSource::Stop() {
  waiting_ = false;
  if (MixerLive()) Mix_HaltChannel(channel_);  // a shut output plays nothing
}

bool AudioSource::IsPlaying() const {
  if (channel_ < 0 || clip_ == nullptr) return false;
  if (waiting_) return true;
  if (!MixerLive()) return false;
  // Mix_Playing also counts paused channels, so a clip held by the global pause still reports
  // true.
  return Mix_Playing(channel_) != 0 && Mix_GetChunk(channel_) == clip_->Chunk();
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (MixerLive()) Mix_Volume(channel_, static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
}

void AudioSource::Resume() {
  if (!waiting_) return;
  waiting_ = false;
  if (clip_ != nullptr && channel_ >= 0) Start();
}

void AudioSource::Detach() {
  // Stop needs the channel number, so it must run before the number is forgotten.
  Stop();
  channel_ = -1;
}

}  // namespace platform
