#include "app/Scenes.h"

#include <climits>
#include <cstdint>
#include <memory>

#include "app/PlaceholderScreen.h"
#include "app/RatePromptGate.h"
#include "app/TablePreparation.h"
#include "art/ArtGeneratorSource.h"
#include "game/QuitGame.h"
#include "game/SplashScreen.h"
#include "game/StageScene.h"
#include "platform/app/App.h"
#include "platform/art/ArtRefresher.h"
#include "platform/audio/AudioDevice.h"
#include "platform/device/DataFolders.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"
#include "services/LogoScene.h"

namespace solitaire {

void RegisterScenes(platform::App& app) {
  // The start-up scene's record ("NimboSettings" from data/NimboSettings.json), pictures, sound and
  // managers group.
  LogoScene::RegisterResources(app);
  // The rating prompt opens only over the table at rest with no window of the game open.
  InstallRatePromptGate(app);
  app.Scenes().Register(LogoScene::kSceneName, [](platform::App& a) {
    LogoScene::Build(a);
    // The back key on the logo and splash scenes (the table's BackScreen has it there); kept with
    // the start-up root for the whole run.
    // The table's art and settings are made ready while the logo shows (see TablePreparation).
    if (platform::Node* root = a.GetWorld().Find(LogoScene::ROOT_NODE)) {
      root->AddComponent<QuitGame>();
      root->AddComponent<TablePreparation>();
    }
  });
  app.Scenes().Register(SplashScreen::kSceneName, SplashScreen::Build);
  app.Scenes().Register(PlaceholderScreen::kSceneName, PlaceholderScreen::Build);
  app.Scenes().Register(StageScene::kSceneName, StageScene::Build);
}

// The app opens on the start-up scene: logo, consent, managers, then the splash scene (the record's
// sceneToLoad) and the table.
const char* FirstScene() { return LogoScene::kSceneName; }

void KeepArtAtScreenSize(platform::App& app) {
  platform::ArtRefresher::Install(app, std::make_shared<const solitaire::ArtGeneratorSource>());
}

std::filesystem::path FindAppDataFolder() {
  const std::string marker = "deals-draw-one.txt";
  std::filesystem::path found =
      platform::DataFolders::FindAssetsFolder(platform::DataFolders::ExecutableFolder(), 6, marker);
  if (!found.empty()) return found;
  std::error_code ec;
  const std::filesystem::path source = SOLITAIRE_SOURCE_DATA_DIR;
  if (std::filesystem::is_regular_file(source / marker, ec)) return source;
  return {};
}

namespace {

// After a few seconds of silence it shuts the system's audio output (whose thread would otherwise
// wake every buffer), looking again when the silence is due to have lasted long enough; the next
// clip opens it again. It watches only while the output is open: a shut one changes only when a
// clip plays, which happens in a frame, so an idle app with its output shut is not woken for it.
class AudioIdleCloser : public platform::Component {
 protected:
  void Update() override {
    auto* device = GetApp().Instances().Find<platform::AudioDevice>();
    const bool watch = device && device->IsOpen() && !device->IsSuspended();
    if (watch && watch_ == 0) watch_ = StartRoutine(Watch());
    if (!watch && watch_ != 0) {
      StopRoutine(watch_);
      watch_ = 0;
    }
  }

 private:
  platform::Routine Watch() {
    for (auto* device = GetApp().Instances().Find<platform::AudioDevice>(); device && !device->IsSuspended();
         device = GetApp().Instances().Find<platform::AudioDevice>()) {
      const std::uint32_t ms = device->MsUntilSilentClose();
      if (ms == 0 && device->CloseIfSilent()) break;
      // Something plays (its end comes on the mixer's thread, unseen here): look again later.
      const std::uint32_t look = ms == UINT32_MAX || ms == 0 ? platform::AudioDevice::kSilenceBeforeCloseMs : ms + 1;
      co_await platform::WaitRealSeconds(look / 1000.0);
    }
    watch_ = 0;
  }

  platform::RoutineId watch_ = 0;
};

}  // namespace

// The app's one audio output, opened at start and kept for the whole run; the sound player finds it
// among the app's instances (and would open it itself if the first scene asked first: only one can
// be open). Without a sound card it plays silently on SDL's dummy driver. It is shut after a few
// seconds of silence (AudioIdleCloser).
void OpenAudio(platform::App& app) {
  if (app.Instances().Find<platform::AudioDevice>()) return;
  auto device = std::make_shared<platform::AudioDevice>();
  device->Open();
  app.Instances().Adopt(std::move(device), /*keepAcrossScenes=*/true);
  platform::Node* node = app.GetWorld().CreateNode("AudioIdleCloser");
  node->KeepAcrossScenes();
  node->AddComponent<AudioIdleCloser>();
}

}  // namespace solitaire
