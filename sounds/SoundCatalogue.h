#pragma once
// Every clip the sound settings name, synthesised at start-up: the lists `up`, `down`, `win` and
// `claps` (one variant drawn at random per play) and the single clips of the table and buttons.

#include <array>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace solitaire {

struct SoundCatalogue {
  std::vector<platform::AudioClip> up;     // 3 variants  new game, solution and undo requests, recycles, settings
  std::vector<platform::AudioClip> down;   // 3 variants  the stock recycle and its undo, sound settings
  std::vector<platform::AudioClip> win;    // 3 variants  a won game (1.2–1.7 s)
  std::vector<platform::AudioClip> claps;  // 2 variants  the start of the celebration (1.6–1.9 s)
  platform::AudioClip buttonClick;         // a crisp click
  platform::AudioClip destroyTwoCard;      // two quick plucks
  platform::AudioClip destroyKCard;        // a bright pluck: a card reaches a foundation
  platform::AudioClip missCard;            // a short low thud: a refused move
  platform::AudioClip clearRowCard;        // a rising whoosh with a sparkle
  platform::AudioClip startNew;            // a shuffle riffle: a deal starts
  platform::AudioClip touchCard;           // a soft tick: a card is pressed
  platform::AudioClip undoCard;            // a reverse swish
  platform::AudioClip drawCard;            // a paper flick
  platform::AudioClip hintCard;            // a light chime

  // The field names in declaration order: the four lists first, then the single clips.
  static constexpr std::array<std::string_view, 14> FIELD_NAMES = {
      "up",       "down",         "win",      "claps",     "buttonClick", "destroyTwoCard", "destroyKCard",
      "missCard", "clearRowCard", "startNew", "touchCard", "undoCard",    "drawCard",       "hintCard"};

  // Synthesises every clip at the given rate (44100 or 48000); deterministic.
  static SoundCatalogue Synthesise(int sampleRate = 44100);

  // The clips of a field: all variants of a list, or the one clip; empty for an unknown name.
  std::vector<const platform::AudioClip*> Field(std::string_view name) const;
  // Every clip of every field, in field order.
  std::vector<const platform::AudioClip*> All() const;
};

}  // namespace solitaire
