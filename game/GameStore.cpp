/*
 * Opens the game's key-value store on first use and hands out that same store on later calls, by
 * way of the app's instances.
 */
#include "game/GameStore.h"

#include <memory>
#include <stdexcept>

#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/storage/KeyValueStore.h"

namespace solitaire {

platform::KeyValueStore& GameStore::Of(platform::App& app) {
  if (platform::KeyValueStore* store = app.Instances().Find<platform::KeyValueStore>()) return *store;
  auto store =
      app.HasDevice()
          ? std::make_shared<platform::KeyValueStore>(app.GetDevice().DataFolder() / platform::KeyValueStore::kFileName)
          : std::make_shared<platform::KeyValueStore>();
  // Adopting the store lets the next Find return it, and keepAcrossScenes stops a scene change
  // from dropping it.
  return app.Instances().Adopt(std::move(store), /*keepAcrossScenes=*/true);
}

platform::KeyValueStore& GameStore::Current() {
  platform::App* app = platform::App::Current();
  if (!app) throw std::logic_error("the game store needs a running app");
  return Of(*app);
}

}  // namespace solitaire
