/*
 * Serialises a clip into a complete RIFF/WAVE image in memory, then hands it to the file stream in
 * one write. A malformed clip is refused before the file is opened, so an existing file stays
 * untouched. The header fields go out in a fixed order through two helpers that emit the low byte
 * first, whatever the host's byte order.
 */
#include "platform/audio/WavFile.h"

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/core/Log.h"

namespace platform {

namespace {

void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void PutU16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

}  // namespace

bool WavFile::Write(const AudioClip& clip, const std::filesystem::path& path) {
  // Testing the channel count first keeps the modulo from dividing by zero; the remainder test
  // refuses a clip that ends in a partial frame.
  if (clip.channels <= 0 || clip.sampleRate <= 0 ||
      clip.samples.size() % static_cast<std::size_t>(clip.channels) != 0) {
    Log::Warning("WAV export: malformed clip '" + clip.name + "'");
    return false;
  }
  const uint32_t dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
  const uint16_t blockAlign = static_cast<uint16_t>(clip.channels * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out its own first 8 bytes, so the 44 header bytes count as 36.
  PutU32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  PutU32(out, 16);  // size of the format chunk
  PutU16(out, 1);   // PCM
  PutU16(out, static_cast<uint16_t>(clip.channels));
  PutU32(out, static_cast<uint32_t>(clip.sampleRate));
  PutU32(out, static_cast<uint32_t>(clip.sampleRate) * blockAlign);
  PutU16(out, blockAlign);
  PutU16(out, 16);  // bits per sample
  out += "data";
  PutU32(out, dataBytes);
  // The cast keeps the two's complement bits: -2 becomes 0xFFFE and is written as FE FF.
  for (int16_t s : clip.samples) PutU16(out, static_cast<uint16_t>(s));

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) {
    Log::Warning("WAV export: cannot write " + path.string());
    return false;
  }
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  if (!file) {
    Log::Warning("WAV export: cannot write " + path.string());
    return false;
  }
  return true;
}

}  // namespace platform
