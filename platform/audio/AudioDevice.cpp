#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerClip.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

constexpr int FREQUENCY = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int CHUNK_FRAMES = 1024;  // about 23 ms of latency
constexpr int MIXER_CHANNELS = 16;

// SDL_mixer keeps one global mixer; only one device may hold it.
bool mixerInUse = false;

bool TryOpen(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  // No format changes allowed: SDL converts to whatever the hardware wants, so every clip is
  // prepared once in one known format.
  if (Mix_OpenAudioDevice(FREQUENCY, AUDIO_S16SYS, OUTPUT_CHANNELS, CHUNK_FRAMES, nullptr, 0) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

}  // namespace

AudioDevice::~AudioDevice() {
  Close();
  for (AudioSource* source : sources_) source->device_ = nullptr;
}

bool AudioDevice::Open() {
  if (open_) return true;
  if (mixerInUse) {
    Log::Error("Audio: another audio device is already open");
    return false;
  }
  std::string error;
  if (!TryOpen(error)) {
    Log::Warning("Audio: no output device could be opened (" + error + "); playing silently on the dummy driver");
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = TryOpen(error);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!opened) {
      Log::Error("Audio: the dummy driver failed too (" + error + "); sound is off");
      return false;
    }
  }
  // The mixer marks a paused channel with the tick count of the pause, and a count of 0 reads as "not
  // paused": a pause in the first millisecond after SDL started would be lost. Step past it.
  while (SDL_GetTicks() == 0) SDL_Delay(1);
  const char* driver = SDL_GetCurrentAudioDriver();
  driver_ = driver != nullptr ? driver : "";
  Mix_AllocateChannels(MIXER_CHANNELS);
  channelUsed_.assign(MIXER_CHANNELS, false);
  mixerInUse = true;
  open_ = true;
  paused_ = false;
  // Sources made while the device was closed get their channels now.
  for (AudioSource* source : sources_) source->channel_ = TakeChannel();
  return true;
}

void AudioDevice::Close() {
  if (!open_) return;
  for (AudioSource* source : sources_) source->Detach();
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  channelUsed_.clear();
  driver_.clear();
  open_ = false;
  paused_ = false;
  mixerInUse = false;
}

std::shared_ptr<const MixerClip> AudioDevice::Prepare(const AudioClip& clip) const {
  if (!open_) return nullptr;
  if ((clip.channels != 1 && clip.channels != 2) || clip.sampleRate <= 0 || clip.samples.empty() ||
      clip.samples.size() % static_cast<std::size_t>(clip.channels) != 0) {
    Log::Warning("Audio: cannot prepare malformed clip '" + clip.name + "'");
    return nullptr;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels), clip.sampleRate, format,
                        static_cast<Uint8>(channels), frequency) < 0) {
    Log::Warning("Audio: cannot convert clip '" + clip.name + "': " + SDL_GetError());
    return nullptr;
  }
  const std::size_t length = clip.samples.size() * sizeof(int16_t);
  std::vector<uint8_t> bytes(length * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
  std::memcpy(bytes.data(), clip.samples.data(), length);
  if (cvt.needed) {
    cvt.buf = bytes.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0) {
      Log::Warning("Audio: cannot convert clip '" + clip.name + "': " + SDL_GetError());
      return nullptr;
    }
    bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
  } else {
    bytes.resize(length);
  }
  return std::make_shared<const MixerClip>(clip.name, std::move(bytes), clip.Duration());
}

std::unique_ptr<AudioSource> AudioDevice::CreateSource() {
  std::unique_ptr<AudioSource> source(new AudioSource(this, open_ ? TakeChannel() : -1));
  sources_.push_back(source.get());
  return source;
}

void AudioDevice::Pause() {
  if (paused_) return;
  paused_ = true;
  if (open_) Mix_Pause(-1);
}

void AudioDevice::Resume() {
  if (!paused_) return;
  paused_ = false;
  if (!open_) return;
  Mix_Resume(-1);
  for (AudioSource* source : sources_) source->Resume();
}

int AudioDevice::PlayingCount() const { return open_ ? Mix_Playing(-1) : 0; }

int AudioDevice::TakeChannel() {
  auto free = std::find(channelUsed_.begin(), channelUsed_.end(), false);
  if (free == channelUsed_.end()) {
    const std::size_t grown = channelUsed_.size() + MIXER_CHANNELS;
    Mix_AllocateChannels(static_cast<int>(grown));
    channelUsed_.resize(grown, false);
    free = channelUsed_.begin() + static_cast<long>(grown - MIXER_CHANNELS);
  }
  *free = true;
  return static_cast<int>(free - channelUsed_.begin());
}

void AudioDevice::ReleaseChannel(AudioSource* source, int channel) {
  sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
  if (channel >= 0 && static_cast<std::size_t>(channel) < channelUsed_.size()) channelUsed_[static_cast<std::size_t>(channel)] = false;
}

}  // namespace platform
