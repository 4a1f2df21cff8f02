#include "app/DriverExtensions.h"

#include <nlohmann/json.hpp>

#include "app/HudDriverExtensions.h"
#include "app/OrientationDriverExtensions.h"
#include "app/PlaceholderScreen.h"
#include "app/ServicesDriverExtensions.h"
#include "app/TableDriverExtensions.h"
#include "game/LoadingScene.h"
#include "platform/app/App.h"
#include "platform/headless/Driver.h"
#include "screens/MainMenuScreen.h"
#include "services/ConsentDriverExtensions.h"
#include "services/Dispatcher.h"
#include "services/LogoSceneManager.h"

namespace solitaire {

void RegisterDriverExtensions(platform::Driver& driver) {
  // The placeholder scene's tap count, while that scene is shown.
  driver.RegisterDumpSection("placeholder", [](platform::App& app, nlohmann::ordered_json& out) {
    if (auto* screen = app.Instances().Find<PlaceholderScreen>()) out = {{"taps", screen->Taps()}};
  });
  // The start-up: the launch state of the logo scene's manager, while it exists (it is kept).
  driver.RegisterDumpSection("startUp", [](platform::App& app, nlohmann::ordered_json& out) {
    auto* logo = app.Instances().Find<LogoSceneManager>();
    if (!logo) return;
    out = {{"launched", logo->yaLanzado},
           {"consentRequests", logo->ConsentRequests()},
           {"managers", logo->Managers() != nullptr},
           {"dispatcher", Dispatcher::Instance() != nullptr},
           {"logoSound", logo->LogoClip()}};
  });
  // The main menu over the table and the loading overlay.
  driver.RegisterDumpSection("menu", [](platform::App& app, nlohmann::ordered_json& out) {
    auto* menu = app.GetWorld().FindComponent<MainMenuScreen>();
    if (!menu) return;
    out = {{"shown", menu->IsShown()}, {"entries", menu->VisibleEntries()}};
  });
  driver.RegisterDumpSection("loadingOverlay", [](platform::App& app, nlohmann::ordered_json& out) {
    out = app.GetWorld().FindComponent<LoadingScene>() != nullptr;
  });
  // The consent step's state and dialogs.
  RegisterConsentDriverExtensions(driver);
  // The table: tap-card, drag-card and its dump sections.
  RegisterTableDriverExtensions(driver);
  // The orientation: safe-area, cutout and the orientation section.
  RegisterOrientationDriverExtensions(driver);
  // The HUD and the windows: tap-text, shortcut and their dump sections.
  RegisterHudDriverExtensions(driver);
  // The framework services: advertising.
  RegisterServicesDriverExtensions(driver);
}

}  // namespace solitaire
