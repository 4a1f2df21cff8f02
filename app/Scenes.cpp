#include "app/Scenes.h"

#include "app/PlaceholderScreen.h"
#include "platform/app/App.h"

namespace solitaire {

void RegisterScenes(platform::App& app) {
  app.Scenes().Register(PlaceholderScreen::kSceneName, PlaceholderScreen::Build);
}

const char* FirstScene() { return PlaceholderScreen::kSceneName; }

}  // namespace solitaire
