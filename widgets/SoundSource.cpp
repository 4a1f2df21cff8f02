/*
 * Plays clips through one output source, converting each to the mixer's form once. Awake takes the
 * source from the shared device; Play then fetches the prepared clip from the cache or makes it.
 */
#include "widgets/SoundSource.h"

#include "platform/app/App.h"

namespace solitaire {

platform::AudioDevice& SoundSource::AudioOutput(platform::App& app) {
  if (platform::AudioDevice* device = app.Instances().Find<platform::AudioDevice>()) return *device;
  auto device = std::make_shared<platform::AudioDevice>();
  device->Open();  // falls back to the dummy driver itself; a failure leaves it closed and silent
  return app.Instances().Adopt(std::move(device), /*keepAcrossScenes=*/true);
}

void SoundSource::Awake() { source_ = AudioOutput(GetApp()).CreateSource(); }

void SoundSource::OnDestroy() {
  source_.reset();
  prepared_.clear();
}

std::shared_ptr<const platform::MixerClip> SoundSource::Prepared(const platform::AudioClip& clip) {
  // Keyed by the clip's address, so a clip must stay alive and in place while it is cached.
  auto it = prepared_.find(&clip);
  if (it != prepared_.end()) return it->second;
  std::shared_ptr<const platform::MixerClip> mixed = AudioOutput(GetApp()).Prepare(clip);
  // A failed preparation is not stored, so the next Play tries again.
  if (mixed) prepared_[&clip] = mixed;
  return mixed;
}

void SoundSource::Play(const platform::AudioClip& clip) {
  current_ = &clip;
  ++plays_;
  if (source_) source_->Play(Prepared(clip));
}

}  // namespace solitaire
