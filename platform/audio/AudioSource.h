#pragma once
// A sound source: one mixer channel of its own that plays one clip at a time. A new clip on the same
// source cuts off the one playing. Made by AudioDevice::CreateSource.

#include <memory>

namespace platform {

class AudioDevice;
class MixerClip;

class AudioSource {
 public:
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // Starts the clip from its beginning, cutting off whatever this source was playing. While the
  // device is paused the clip waits and starts on resume. A null clip only stops the source.
  void Play(std::shared_ptr<const MixerClip> clip);
  // Stops the source at once (a waiting clip is dropped).
  void Stop();
  // True from Play until the clip has played out or was stopped; a paused clip still counts.
  bool IsPlaying() const;
  // The clip last given to Play, or null.
  const MixerClip* Clip() const { return clip_.get(); }

  // Loudness 0..1 (clamped), applied at once and to later clips; 1 by default.
  void SetVolume(float volume);
  float Volume() const { return volume_; }

  // The mixer channel this source owns; -1 when the device is not open (the source is then silent).
  int Channel() const { return channel_; }

 private:
  // The channel exists in the mixer now (not while the device's output is shut).
  bool MixerLive() const;
  friend class AudioDevice;
  AudioSource(AudioDevice* device, int channel);
  void Start();   // puts clip_ on the channel
  void Resume();  // the device was resumed: start a waiting clip
  void Detach();  // the device closed: forget the channel

  AudioDevice* device_;
  int channel_;
  std::shared_ptr<const MixerClip> clip_;
  bool waiting_ = false;
  float volume_ = 1.0f;
};

}  // namespace platform
