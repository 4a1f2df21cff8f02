#include "app/Scenes.h"

#include "app/PlaceholderScreen.h"
#include "game/StageScene.h"
#include "platform/app/App.h"
#include "platform/device/DataFolders.h"

namespace solitaire {

void RegisterScenes(platform::App& app) {
  app.Scenes().Register(PlaceholderScreen::kSceneName, PlaceholderScreen::Build);
  app.Scenes().Register(StageScene::kSceneName, StageScene::Build);
}

// The app opens on the table (the splash, menu and logo scenes come before it later).
const char* FirstScene() { return StageScene::kSceneName; }

std::filesystem::path FindAppDataFolder() {
  const std::string marker = "deals-draw-one.txt";
  std::filesystem::path found = platform::DataFolders::FindAssetsFolder(platform::DataFolders::ExecutableFolder(), 6, marker);
  if (!found.empty()) return found;
  std::error_code ec;
  const std::filesystem::path source = SOLITAIRE_SOURCE_DATA_DIR;
  if (std::filesystem::is_regular_file(source / marker, ec)) return source;
  return {};
}

}  // namespace solitaire
