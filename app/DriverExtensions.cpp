#include "app/DriverExtensions.h"

#include <nlohmann/json.hpp>

#include "app/PlaceholderScreen.h"
#include "game/TableDriverExtensions.h"
#include "screens/HudDriverExtensions.h"
#include "platform/app/App.h"
#include "platform/headless/Driver.h"

namespace solitaire {

void RegisterDriverExtensions(platform::Driver& driver) {
  // The placeholder scene's tap count, while that scene is shown.
  driver.RegisterDumpSection("placeholder", [](platform::App& app, nlohmann::ordered_json& out) {
    if (auto* screen = app.Instances().Find<PlaceholderScreen>()) out = {{"taps", screen->Taps()}};
  });
  // The table: tap-card, drag-card and its dump sections.
  RegisterTableDriverExtensions(driver);
  // The HUD and the windows: tap-text, shortcut and their dump sections.
  RegisterHudDriverExtensions(driver);
}

}  // namespace solitaire
