#pragma once
// The framework's sound and music switches, kept in the framework store as booleans under
// "soundsON" and "musicON" (on when never set). A source's volume follows its switch: 1 on, 0 off.

#include <string_view>

namespace platform {
class FrameworkStore;
}  // namespace platform

namespace solitaire {

class SoundSwitches {
 public:
  static constexpr std::string_view SOUNDS_KEY = "soundsON";
  static constexpr std::string_view MUSIC_KEY = "musicON";

  static bool SoundsOn(const platform::FrameworkStore& store);
  static void SetSoundsOn(platform::FrameworkStore& store, bool on);
  static bool MusicOn(const platform::FrameworkStore& store);
  static void SetMusicOn(platform::FrameworkStore& store, bool on);
  // 1 when the switch is on, 0 when it is off.
  static float Volume(bool switchOn) { return switchOn ? 1.0f : 0.0f; }
};

}  // namespace solitaire
