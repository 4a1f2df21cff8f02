#pragma once
// The sound player: one instance for the whole run, on the node "SoundSystem" built from the template
// of that name, with its single source on the child "SoundFX". Every play operation does nothing
// unless the sound setting is on; otherwise it puts its clip on the source, cutting off the one
// playing. The lists (up, down, win, claps) play a clip drawn uniformly from the whole list.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/device/Random.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "settings/SoundSettings.h"
#include "widgets/SoundSource.h"

namespace platform {
class Resources;
}

namespace solitaire {

class Sound : public platform::Component {
 public:
  static constexpr std::string_view SYSTEM_TEMPLATE = "SoundSystem";  // template and node name
  static constexpr std::string_view SOURCE_NODE = "SoundFX";          // the node of the source

  // The player of the app running now / of the given app. The first call builds the "SoundSystem"
  // template; throws std::logic_error "Asset can't found" when it is not registered or has no player.
  static Sound& Instance();
  static Sound& Instance(platform::App& app);
  // Registers the template "SoundSystem": node "SoundSystem" (Sound, SoundLocator) with the source
  // on "SoundFX". The app's start registers it beside the settings records.
  static void RegisterTemplate(platform::Resources& resources);

  void Up();         // a random clip of `up`
  void Down();       // a random clip of `down`
  void Win();        // a random clip of `win`
  void Claps();      // a random clip of `claps`
  void TouchCard();  // touchCard
  void MissCard();   // missCard
  void CardFound();  // destroyKCard
  void HintCard();   // hintCard
  void UndoCard();   // undoCard
  // startNew. The table plays it only once the game is ready (the saved-game check has finished), so
  // the deal laid out while it runs is silent.
  void StartNew();
  void ButtonClick();  // buttonClick
  void Shift() {}      // these four play nothing
  void Foley() {}
  void Creack() {}
  void Error() {}

  // The framework's sound switch ("soundsON", kept by the app's services): off silences every clip
  // whatever the game's own sound setting says.
  void SetSoundsSwitch(bool on) { soundsSwitch_ = on; }
  bool SoundsSwitch() const { return soundsSwitch_; }

  // `sound`: the source the player plays on (null until the system is built).
  SoundSource* Source() const { return sound.Get(); }
  void SetSource(SoundSource* source) { sound = source; }

 protected:
  // Takes the app's single place; a second player removes itself.
  void Awake() override;
  void OnDestroy() override;

 private:
  bool SoundOn() const;
  bool soundsSwitch_ = true;
  void Play(SoundSettings::Clip clip);
  void PlayRandom(const std::vector<SoundSettings::Clip>& list);
  const SoundSettings& Clips() const;

  platform::Weak<SoundSource> sound;       // the single source
  std::optional<platform::Random> random;  // made on first use, seeded from the device
};

}  // namespace solitaire
