#pragma once
// WAV export of clips, for listening to the sound design and measuring it with outside tools.

#include <filesystem>

#include "platform/audio/AudioClip.h"

namespace platform {

class WavFile {
 public:
  // Writes the clip as a 16-bit PCM RIFF/WAVE file (little-endian), replacing the file; returns false
  // (and logs a warning) when the clip is malformed or the file cannot be written.
  static bool Write(const AudioClip& clip, const std::filesystem::path& path);
};

}  // namespace platform
