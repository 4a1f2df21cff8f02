#include "settings/GameSettings.h"

#include "settings/RecordLoader.h"

namespace solitaire {

GameSettings& GameSettings::Instance() { return Instance(RecordApp()); }

GameSettings& GameSettings::Instance(platform::App& app) {
  if (GameSettings* working = app.Instances().Find<GameSettings>()) return *working;
  std::shared_ptr<const GameSettings> authored = LoadRequiredRecord<GameSettings>(app, RESOURCE_NAME);
  // The authored record stays as delivered; the game changes its own copy, kept for the whole run.
  return app.Instances().Adopt(std::make_shared<GameSettings>(*authored), /*keepAcrossScenes=*/true);
}

GameSettings GameSettings::Authored() { return GameSettings{}; }

}  // namespace solitaire
