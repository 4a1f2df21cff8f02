#pragma once
// The appearance record of the win celebration: the dance tracks by name. The record is optional:
// without it the dance has no tracks.

#include <memory>
#include <string_view>

#include "settings/DanceTracks.h"

namespace platform {
class App;
}

namespace solitaire {

struct AnimationSettings {
  static constexpr std::string_view RESOURCE_NAME = "AnimationSettings";

  std::shared_ptr<const DanceTracks> tracks;  // null  every track of the record, in record order

  // The track of that field name ("Star", "Hurt1" …), or null.
  const DanceTrack* Track(std::string_view name) const { return tracks ? tracks->Find(name) : nullptr; }

  // The app's record, or null when it is not there (allowed: the dance then has no tracks).
  static const AnimationSettings* Instance();
  static const AnimationSettings* Instance(platform::App& app);
};

}  // namespace solitaire
