#include "platform/audio/MixerClip.h"

#include <SDL_mixer.h>

namespace platform {

MixerClip::MixerClip(std::string name, std::vector<uint8_t> bytes, double duration)
    : name_(std::move(name)), bytes_(std::move(bytes)), duration_(duration) {
  // The chunk points into bytes_, which this object owns; freeing it leaves the bytes alone.
  chunk_ = Mix_QuickLoad_RAW(bytes_.data(), static_cast<Uint32>(bytes_.size()));
}

MixerClip::~MixerClip() {
  // Halts any channel still playing it before the bytes go.
  if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
}

}  // namespace platform
