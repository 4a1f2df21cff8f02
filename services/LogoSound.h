#pragma once
// The start-up scene's sound: a short rising chime of three bell notes over a soft swell (about
// 1.2 s), synthesised, registered as the clip resource the settings record names.

#include <string_view>

#include "platform/audio/AudioClip.h"

namespace platform {
class App;
}

namespace solitaire {

class LogoSound {
 public:
  static constexpr std::string_view CLIP = "logo/chime";

  static platform::AudioClip Chime();
  // Registers the clip as a loader (synthesised on first load).
  static void Register(platform::App& app);
};

}  // namespace solitaire
