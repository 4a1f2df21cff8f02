#pragma once
// The appearance record of sounds: the clip lists of which one is drawn at random per play, and the
// single clips of the table and the buttons. The clips live in the sound catalogue the record holds.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "sounds/SoundCatalogue.h"

namespace platform {
class App;
}

namespace solitaire {

struct SoundSettings {
  static constexpr std::string_view RESOURCE_NAME = "SoundSettings";
  using Clip = const platform::AudioClip*;

  std::vector<Clip> up;           // {}    new game, solution and undo requests, recycles, settings
  std::vector<Clip> down;         // {}    the stock recycle and its undo, sound settings
  std::vector<Clip> win;          // {}    a won game
  std::vector<Clip> claps;        // {}    the start of the celebration
  Clip buttonClick = nullptr;     // null  a button with a click sound
  Clip destroyTwoCard = nullptr;  // null  not played
  Clip destroyKCard = nullptr;    // null  a card reaches a foundation
  Clip missCard = nullptr;        // null  a refused tap, drop or recycle
  Clip clearRowCard = nullptr;    // null  not played
  Clip startNew = nullptr;        // null  a deal starts
  Clip touchCard = nullptr;       // null  a card or the stock is pressed
  Clip undoCard = nullptr;        // null  the undo button
  Clip drawCard = nullptr;        // null  not played
  Clip hintCard = nullptr;        // null  the hint button
  std::shared_ptr<const solitaire::SoundCatalogue> clips;  // null  owns every clip above

  // The record over a synthesised catalogue (its fields one for one).
  static SoundSettings FromCatalogue(std::shared_ptr<const solitaire::SoundCatalogue> catalogue);

  // The app's record (App::Current() / the given app); "Asset can't found" when it is not there.
  static const SoundSettings& Instance();
  static const SoundSettings& Instance(platform::App& app);
};

}  // namespace solitaire
