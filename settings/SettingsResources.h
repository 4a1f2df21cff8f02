#pragma once
// Registers the settings and appearance records and what they are made from with the app's
// resources, in one call the app makes at start (tests make it on their own app). Everything is
// registered as a loader, so nothing is drawn, synthesised or read before its first use:
//   "GameSettings"       the authored GameSettings, with the two deal lists
//   "deals-draw-one", "deals-draw-three"   TextAsset: data/deals-draw-one.txt, data/deals-draw-three.txt
//   "ArtCatalogue"       the generated art for the screen's size class (kept when already registered)
//   "ImageSettings"      from the art catalogue
//   "SoundCatalogue"     the synthesised clips (kept when already registered)
//   "SoundSettings"      from the sound catalogue
//   "AnimationSettings"  the dance tracks
//   "WindowsSettings"    the window template names
// The sound player's template "SoundSystem" is registered by Sound::RegisterTemplate.

#include <filesystem>
#include <string_view>

namespace platform {
class App;
}

namespace solitaire {

class SettingsResources {
 public:
  static constexpr std::string_view DEALS_ONE_CARD = "deals-draw-one";
  static constexpr std::string_view DEALS_THREE_CARDS = "deals-draw-three";
  static constexpr std::string_view ART_CATALOGUE = "ArtCatalogue";
  static constexpr std::string_view SOUND_CATALOGUE = "SoundCatalogue";

  // Registers everything above. The deal lists are read from `assetsFolder`, or, when it is empty,
  // from the device's streaming-assets folder (the data/ folder found from the executable upwards).
  static void Register(platform::App& app, std::filesystem::path assetsFolder = {});

  // The folder the deal lists are read from for this app.
  static std::filesystem::path AssetsFolder(platform::App& app);
};

}  // namespace solitaire
