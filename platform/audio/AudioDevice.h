#pragma once
// The audio output over SDL2_mixer: opens the default device, or SDL's dummy driver when no device
// can be opened (so the game runs the same without a sound card), converts clips to the device's
// format, hands out sources and pauses all of them at once. Only one device may be open at a time.
// The output sleeps while nothing is heard (no clip playing, or the global pause on): SDL's audio
// device is paused, so the mixer does no work, and it wakes the moment a clip starts, before the
// clip's first sample is mixed.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

struct Mix_Chunk;

namespace platform {

class AudioSource;
class MixerClip;

class AudioDevice {
 public:
  AudioDevice() = default;
  ~AudioDevice();  // closes the device
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Opens 44.1 kHz 16-bit stereo output. When the audio driver cannot start or the device cannot be
  // opened, logs one warning and opens SDL's "dummy" driver instead. False (with an error logged)
  // only when even that fails or another device is open; opening an open device does nothing.
  bool Open();
  // Stops every source, frees the mixer and the audio subsystem; sources stay valid but silent.
  void Close();
  bool IsOpen() const { return open_; }
  // The SDL audio driver in use ("pulseaudio", "alsa", "dummy" …); empty while closed.
  const std::string& DriverName() const { return driver_; }

  // Converts a clip to the device's format; null when the device is closed or the clip is malformed.
  std::shared_ptr<const MixerClip> Prepare(const AudioClip& clip) const;
  // A new source with a channel of its own. The device must outlive it.
  std::unique_ptr<AudioSource> CreateSource();

  // Global pause: every source holds where it is; clips played while paused wait for Resume.
  void Pause();
  void Resume();
  bool IsPaused() const { return paused_; }

  // How many mixer channels are playing (paused ones included): what the listener would hear.
  int PlayingCount() const;
  // The output is asleep: open, and nothing to be heard (also true while closed).
  bool IsAsleep() const;

  // A paused output still wakes SDL's audio thread every buffer; after a few seconds of silence the
  // system device is shut (CloseIfSilent, called from the main thread) while the device stays open
  // for the app: its sources, channels and prepared clips are kept, and the next clip opens the
  // system device again before it starts (one buffer of latency, as always).
  static constexpr std::uint32_t kSilenceBeforeCloseMs = 3000;
  void SetSilenceBeforeClose(std::uint32_t ms) { silenceBeforeCloseMs_ = ms; }
  // Shuts the system device when nothing has been heard for that long; true when shut now.
  bool CloseIfSilent();
  bool IsSuspended() const { return suspended_; }
  // Milliseconds until CloseIfSilent would shut the system device (0: now; UINT32_MAX: never, as
  // something plays or it is shut already).
  std::uint32_t MsUntilSilentClose() const;

 private:
  friend class AudioSource;
  int TakeChannel();
  void ReleaseChannel(AudioSource* source, int channel);
  // Puts the clip on the channel and wakes the output, as one step the mixer cannot cut into.
  void Start(int channel, Mix_Chunk* chunk, int volume);
  // With the audio device locked (the mixer's own thread, or ours): sleep when nothing plays but
  // the channel `ending`.
  void SleepIfSilent(int ending);
  void Sleep();
  void Wake();
  static void ChannelDone(int channel);

  bool OpenSystemDevice();
  unsigned audioId_ = 0;  // SDL's id of the mixer's audio device; 0: unknown, it never sleeps
  std::atomic<bool> asleep_{false};
  std::atomic<std::uint32_t> asleepSinceMs_{0};  // SDL ticks when the output last went to sleep
  std::uint32_t silenceBeforeCloseMs_ = kSilenceBeforeCloseMs;
  bool suspended_ = false;  // the system device is shut until the next clip
  bool open_ = false;
  bool paused_ = false;
  std::string driver_;
  std::vector<bool> channelUsed_;
  std::vector<AudioSource*> sources_;
};

}  // namespace platform
