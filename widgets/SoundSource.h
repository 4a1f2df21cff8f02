#pragma once
// The one sound source of the sound player, on the node "SoundFX": plays one clip at a time, a new
// clip cutting off the one playing. It plays through the app's audio output (an AudioDevice kept in
// the app's instances; made and opened on first use, silent on SDL's dummy driver without a sound
// card) and remembers the clip it was last given, which is what tests and the state dump read.

#include <map>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerClip.h"
#include "platform/scene/Component.h"

namespace solitaire {

class SoundSource : public platform::Component {
 public:
  // The app's audio output: the AudioDevice of its instances, made, opened and kept across scenes
  // when there is none yet.
  static platform::AudioDevice& AudioOutput(platform::App& app);

  // Starts the clip from its beginning, cutting off the one playing.
  void Play(const platform::AudioClip& clip);
  // The clip last started, or null.
  const platform::AudioClip* CurrentClip() const { return current_; }
  // How many clips have been started.
  int PlayCount() const { return plays_; }
  // The clip is still sounding (always false while the output is closed).
  bool IsPlaying() const { return source_ && source_->IsPlaying(); }
  // The output source, or null before Awake.
  const platform::AudioSource* Output() const { return source_.get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<const platform::MixerClip> Prepared(const platform::AudioClip& clip);

  std::unique_ptr<platform::AudioSource> source_;
  std::map<const platform::AudioClip*, std::shared_ptr<const platform::MixerClip>> prepared_;
  const platform::AudioClip* current_ = nullptr;
  int plays_ = 0;
};

}  // namespace solitaire
