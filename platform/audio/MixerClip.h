#pragma once
// A clip converted to the open audio device's format, ready for the mixer. Made by
// AudioDevice::Prepare; sources keep it alive while it plays.

#include <cstdint>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace platform {

class MixerClip {
 public:
  // Takes the converted bytes (in the device's format) and wraps them for the mixer.
  MixerClip(std::string name, std::vector<uint8_t> bytes, double duration);
  ~MixerClip();
  MixerClip(const MixerClip&) = delete;
  MixerClip& operator=(const MixerClip&) = delete;

  const std::string& Name() const { return name_; }
  double Duration() const { return duration_; }
  Mix_Chunk* Chunk() const { return chunk_; }

 private:
  std::string name_;
  std::vector<uint8_t> bytes_;
  double duration_;
  Mix_Chunk* chunk_ = nullptr;
};

}  // namespace platform
