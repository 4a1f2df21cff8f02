#pragma once
// The short sounds of the table and its buttons, each under 0.3 s, synthesised from tones and
// filtered noise. Every function gives the same clip each time for the same sample rate.

#include "platform/audio/AudioClip.h"

namespace solitaire {

class CardSounds {
 public:
  static platform::AudioClip TouchCard(int sampleRate);       // a soft tick: a card is picked up or tapped
  static platform::AudioClip DrawCard(int sampleRate);        // a paper flick: a card turns over from the stock
  static platform::AudioClip MissCard(int sampleRate);        // a short low thud: a refused move
  static platform::AudioClip UndoCard(int sampleRate);        // a reverse swish: a move taken back
  static platform::AudioClip HintCard(int sampleRate);        // a light two-note chime: a hint is shown
  static platform::AudioClip StartNew(int sampleRate);        // a shuffle riffle: a new deal starts
  static platform::AudioClip DestroyKCard(int sampleRate);    // a bright pluck: a card reaches a foundation
  static platform::AudioClip DestroyTwoCard(int sampleRate);  // two quick soft plucks: a pair of cards leaves the table
  static platform::AudioClip ClearRowCard(int sampleRate);    // a rising whoosh with a sparkle: a pile is cleared
  static platform::AudioClip ButtonClick(int sampleRate);     // a crisp click: a button press
};

}  // namespace solitaire
