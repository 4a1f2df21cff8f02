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
// The device holding it, for the mixer's channel-finished callback (a plain function).
std::atomic<AudioDevice*> openDevice{nullptr};

// SDL_mixer 2.6 does not tell which SDL audio device it opened. It is the one open output device,
// and the mixer has just started it: the first id reporting "playing".
SDL_AudioDeviceID FindMixerDevice() {
  for (SDL_AudioDeviceID id = 1; id <= 64; ++id)
    if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) return id;
  return 0;
}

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
  suspended_ = false;
  audioId_ = FindMixerDevice();
  if (audioId_ == 0) Log::Warning("Audio: cannot find the mixer's output; it keeps running while silent");
  openDevice = this;
  Mix_ChannelFinished(&AudioDevice::ChannelDone);
  // Sources made while the device was closed get their channels now.
  for (AudioSource* source : sources_) source->channel_ = TakeChannel();
  Sleep();  // nothing plays yet
  return true;
}

void AudioDevice::ChannelDone(int channel) {
  // Called by the mixer with the audio device locked, on its own thread when a clip plays out, on
  // ours when a channel is halted.
  if (AudioDevice* device = openDevice.load()) device->SleepIfSilent(channel);
}

void AudioDevice::SleepIfSilent(int ending) {
  // A halted channel still counts as playing while the mixer reports its end.
  if (Mix_Playing(-1) - (Mix_Playing(ending) != 0 ? 1 : 0) == 0) Sleep();
}

void AudioDevice::Sleep() {
  if (audioId_ == 0 || asleep_) return;
  // The buffer being mixed now is still played out: only the mixing of later ones stops.
  SDL_PauseAudioDevice(audioId_, 1);
  asleepSinceMs_ = SDL_GetTicks();
  asleep_ = true;
}

std::uint32_t AudioDevice::MsUntilSilentClose() const {
  if (!open_ || suspended_ || audioId_ == 0 || !asleep_) return UINT32_MAX;
  const std::uint32_t silent = SDL_GetTicks() - asleepSinceMs_.load();
  return silent >= silenceBeforeCloseMs_ ? 0 : silenceBeforeCloseMs_ - silent;
}

bool AudioDevice::CloseIfSilent() {
  if (MsUntilSilentClose() != 0) return false;
  SDL_LockAudioDevice(audioId_);
  const bool silent = asleep_ && Mix_Playing(-1) == 0;
  SDL_UnlockAudioDevice(audioId_);
  if (!silent) return false;
  Mix_ChannelFinished(nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audioId_ = 0;
  asleep_ = false;
  suspended_ = true;
  return true;
}

bool AudioDevice::OpenSystemDevice() {
  // The driver found at Open, so a reopen never lands on another one.
  if (!driver_.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver_.c_str(), SDL_HINT_OVERRIDE);
  std::string error;
  const bool opened = TryOpen(error);
  if (!driver_.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!opened) {
    Log::Warning("Audio: the output could not be opened again (" + error + ")");
    return false;
  }
  Mix_AllocateChannels(static_cast<int>(channelUsed_.size()));
  audioId_ = FindMixerDevice();
  Mix_ChannelFinished(&AudioDevice::ChannelDone);
  if (paused_) Mix_Pause(-1);
  suspended_ = false;
  Sleep();
  return true;
}

void AudioDevice::Wake() {
  if (audioId_ == 0 || !asleep_) return;
  SDL_PauseAudioDevice(audioId_, 0);
  asleep_ = false;
}

void AudioDevice::Start(int channel, Mix_Chunk* chunk, int volume) {
  if (suspended_ && !OpenSystemDevice()) return;
  // Locked, so the mixer cannot see the channels silent and put the output to sleep between the
  // clip's start and the wake-up; the first buffer mixed after this holds the clip's first sample.
  if (audioId_ != 0) SDL_LockAudioDevice(audioId_);
  Mix_Volume(channel, volume);
  Mix_PlayChannel(channel, chunk, 0);
  if (Mix_Playing(channel) != 0) Wake();
  if (audioId_ != 0) SDL_UnlockAudioDevice(audioId_);
}

bool AudioDevice::IsAsleep() const { return !open_ || asleep_ || suspended_; }

void AudioDevice::Close() {
  if (!open_) return;
  for (AudioSource* source : sources_) source->Detach();
  openDevice = nullptr;
  if (!suspended_) {
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  suspended_ = false;
  audioId_ = 0;
  asleep_ = false;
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
  // The mixer makes chunks only while its output is open: a shut one opens again first.
  if (suspended_ && !const_cast<AudioDevice*>(this)->OpenSystemDevice()) return nullptr;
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
  if (!open_) return;
  Mix_Pause(-1);
  Sleep();  // nothing can be heard until Resume
}

void AudioDevice::Resume() {
  if (!paused_) return;
  paused_ = false;
  if (!open_) return;
  if (audioId_ != 0) SDL_LockAudioDevice(audioId_);
  Mix_Resume(-1);
  if (Mix_Playing(-1) != 0) Wake();  // the clips held by the pause go on
  if (audioId_ != 0) SDL_UnlockAudioDevice(audioId_);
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
  if (channel >= 0 && static_cast<std::size_t>(channel) < channelUsed_.size())
    channelUsed_[static_cast<std::size_t>(channel)] = false;
}

}  // namespace platform
