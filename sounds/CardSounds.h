#pragma once
// The short sounds of the table and its buttons, each under 0.3 s, synthesised from tones and
// filtered noise. Every function gives the same clip each time for the same sample rate.

#include "platform/audio/AudioClip.h"

namespace platform {

class CardSounds {
 public:
  static AudioClip TouchCard(int sampleRate);      // a soft tick: a card is picked up or tapped
  static AudioClip DrawCard(int sampleRate);       // a paper flick: a card turns over from the stock
  static AudioClip MissCard(int sampleRate);       // a short low thud: a refused move
  static AudioClip UndoCard(int sampleRate);       // a reverse swish: a move taken back
  static AudioClip HintCard(int sampleRate);       // a light two-note chime: a hint is shown
  static AudioClip StartNew(int sampleRate);       // a shuffle riffle: a new deal starts
  static AudioClip DestroyKCard(int sampleRate);   // a bright pluck: a card reaches a foundation
  static AudioClip DestroyTwoCard(int sampleRate); // two quick soft plucks: a pair of cards leaves the table
  static AudioClip ClearRowCard(int sampleRate);   // a rising whoosh with a sparkle: a pile is cleared
  static AudioClip ButtonClick(int sampleRate);    // a crisp click: a button press
};

}  // namespace platform
