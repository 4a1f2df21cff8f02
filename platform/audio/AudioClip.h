#pragma once
// A sound clip as 16-bit PCM in memory: what the synthesiser makes, what WAV export writes and what
// the audio device converts for playing.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct AudioClip {
  std::string name;              // ""     the clip's name in the sound catalogue ("touchCard", "win" …)
  int sampleRate = 44100;        // 44100  frames per second
  int channels = 1;              // 1      interleaved channels per frame (1 mono, 2 stereo)
  std::vector<int16_t> samples;  // empty  interleaved samples, frames × channels

  // Number of frames (samples per channel).
  std::size_t Frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
  // Length in seconds.
  double Duration() const { return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0; }
};

}  // namespace platform
