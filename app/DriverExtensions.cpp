#include "app/DriverExtensions.h"

#include <nlohmann/json.hpp>

#include "app/PlaceholderScreen.h"
#include "platform/app/App.h"
#include "platform/headless/Driver.h"

namespace solitaire {

void RegisterDriverExtensions(platform::Driver& driver) {
  // The placeholder scene's tap count, while that scene is shown.
  driver.RegisterDumpSection("placeholder", [](platform::App& app, nlohmann::ordered_json& out) {
    if (auto* screen = app.Instances().Find<PlaceholderScreen>()) out = {{"taps", screen->Taps()}};
  });
}

}  // namespace solitaire
