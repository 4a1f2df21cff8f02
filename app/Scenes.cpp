#include "app/Scenes.h"

#include "app/PlaceholderScreen.h"
#include "game/StageScene.h"
#include "platform/app/App.h"

namespace solitaire {

void RegisterScenes(platform::App& app) {
  app.Scenes().Register(PlaceholderScreen::kSceneName, PlaceholderScreen::Build);
  app.Scenes().Register(StageScene::kSceneName, StageScene::Build);
}

// The app opens on the table (the splash, menu and logo scenes come before it later).
const char* FirstScene() { return StageScene::kSceneName; }

}  // namespace solitaire
