#pragma once
// The sounds that come in variants, one drawn at random per play: the rising and falling blips
// (each under 0.3 s), the win fanfares and the applause (each at most 2 s).

#include "platform/audio/AudioClip.h"

namespace solitaire {

class JingleSounds {
 public:
  static constexpr int UP_VARIANTS = 3;
  static constexpr int DOWN_VARIANTS = 3;
  static constexpr int WIN_VARIANTS = 3;
  static constexpr int CLAPS_VARIANTS = 2;

  // Variant v (0 ≤ v < the count above; others are taken modulo the count).
  static platform::AudioClip Up(int variant, int sampleRate);    // a rising sweep, a rising fifth, a rising triad
  static platform::AudioClip Down(int variant, int sampleRate);  // the same figures falling
  static platform::AudioClip Win(int variant,
                                 int sampleRate);  // an arpeggio with a bell chord, a brass fanfare, a scale run
  static platform::AudioClip Claps(int variant, int sampleRate);  // applause of a crowd, of a few players
};

}  // namespace solitaire
