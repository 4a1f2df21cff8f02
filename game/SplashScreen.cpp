#include "game/SplashScreen.h"

#include <memory>

#include "game/GameProgress.h"
#include "game/GameStore.h"
#include "game/StageScene.h"
#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "services/LogoScene.h"
#include "services/StartOptions.h"
#include "settings/GameSettings.h"
#include "settings/SettingsResources.h"
#include "widgets/Sound.h"

namespace solitaire {
namespace {

// Marks an app whose saved settings have had their start-up steps.
struct StartUpDone {};

}  // namespace

void SplashScreen::PreparePrefs(platform::App& app) {
  if (!app.GetResources().Has<GameSettings>(GameSettings::RESOURCE_NAME)) {
    SettingsResources::Register(app);
    Sound::RegisterTemplate(app.GetResources());
  }
  if (app.Instances().Find<StartUpDone>()) return;
  app.Instances().Adopt(std::make_shared<StartUpDone>(), /*keepAcrossScenes=*/true);
  if (!app.HasDevice()) return;
  GameProgress progress(GameStore::Of(app), GameSettings::Instance(app), app.GetDevice());
  progress.InitPlayerPref();
  progress.InitNamePref();
  progress.InitCalendarPref();
}

void SplashScreen::Build(platform::App& app) {
  platform::Node* canvas = app.GetWorld().CreateNode("SplashCanvas");
  canvas->AddComponent<platform::Canvas>();
  // The start-up scene's last picture stays until the table is built; without it, the table's colour.
  if (!LogoScene::HasKeptCanvas(app)) {
    platform::Node* background = canvas->AddChild("Background");
    background->Stretch();
    auto* fill = background->AddComponent<platform::Image>();
    fill->SetColor(LogoScene::TABLE_COLOUR);
    fill->SetRaycastTarget(false);
  }
  canvas->AddComponent<SplashScreen>();
}

void SplashScreen::Awake() {
  createdAt_ = GetApp().GetTime().TimeSeconds();
  PreparePrefs(GetApp());
}

void SplashScreen::Start() { StartRoutine(LoadStage()); }

platform::Routine SplashScreen::LoadStage() {
  const auto* options = GetApp().Instances().Find<StartOptions>();
  // The delay counts from the scene's making, a frame before this routine first runs.
  const double since = GetApp().GetTime().TimeSeconds() - createdAt_;
  const double wait = options && options->skipWaits ? 0.0 : LOAD_DELAY - since;
  if (wait > 0) co_await platform::WaitSeconds(wait);
  GetApp().Scenes().Load(StageScene::kSceneName);
}

}  // namespace solitaire
