#include "app/DriverExtensions.h"

#include <nlohmann/json.hpp>

#include "app/HudDriverExtensions.h"
#include "app/OrientationDriverExtensions.h"
#include "app/PlaceholderScreen.h"
#include "app/ServicesDriverExtensions.h"
#include "app/SettingsDriverExtensions.h"
#include "app/TableDriverExtensions.h"
#include "calendar/CalendarLayoutView.h"
#include "calendar/CalendarNameWindow.h"
#include "calendar/CalendarScreen.h"
#include "calendar/CellView.h"
#include "calendar/SmartOrientationCalendar.h"
#include "game/LoadingScene.h"
#include "platform/app/App.h"
#include "platform/headless/Driver.h"
#include "platform/ui/Text.h"
#include "screens/MainMenuScreen.h"
#include "services/ConsentDriverExtensions.h"
#include "services/Dispatcher.h"
#include "services/LogoSceneManager.h"
#include "services/TextsDriverExtensions.h"
#include "widgets/TextField.h"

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
  // The calendar window: whether it is shown, the month, the cells, the chosen day, the arrows and
  // the month's progress (null before the window was first made).
  driver.RegisterDumpSection("calendar", [](platform::App& app, nlohmann::ordered_json& out) {
    auto* screen = app.GetWorld().FindComponent<CalendarScreen>(/*includeInactive=*/true);
    if (!screen) return;
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    CalendarLayoutView* layout = screen->layouts.empty() ? nullptr : screen->layouts.front();
    for (int i = 0; layout && i < CalendarScreen::CELL_COUNT; ++i) {
      CellView* cell = layout->Cell(i);
      if (!cell || cell->dateNumb < 1) continue;
      cells.push_back({{"cell", i},
                       {"day", cell->dateNumb},
                       {"playable", cell->IsActiveCell()},
                       {"won", cell->IsWon()},
                       {"halo", cell->HaloShown()}});
    }
    auto* orientation = screen->GetNode().GetComponent<SmartOrientationCalendar>();
    out = {{"shown", screen->GetNode().ActiveInHierarchy()},
           {"layout", orientation ? orientation->Shown() : ""},
           {"month", screen->currentMonth},
           {"year", screen->currentYear},
           {"title", screen->Title()},
           {"cells", cells},
           {"selected", screen->SelectedDay() > 0 ? nlohmann::ordered_json{{"day", screen->SelectedDay()},
                                                                           {"month", screen->SelectedMonth()},
                                                                           {"year", screen->SelectedYear()}}
                                                  : nlohmann::ordered_json()},
           {"play", screen->CanPlay()},
           {"arrows", {{"prev", screen->PrevArrow()}, {"next", screen->NextArrow()}}},
           {"progress", screen->Progress()},
           {"fill", layout ? layout->Fill() : 0.0f},
           {"dayLabel",
            screen->txtDateTime.empty() || !screen->txtDateTime.front() ? "" : screen->txtDateTime.front()->GetText()},
           {"name", layout && layout->playerNameText ? layout->playerNameText->GetText() : ""}};
    // The player-name editor: shown, the field's text, the composition, the focus and the
    // characters refused so far (null before the editor was first made).
    auto* editor = app.GetWorld().FindComponent<CalendarNameScreen>(/*includeInactive=*/true);
    if (!editor || !editor->field) return;
    out["nameEditor"] = {{"shown", editor->GetNode().ActiveInHierarchy()},
                         {"value", editor->field->Value()},
                         {"composition", editor->field->Composition()},
                         {"focused", editor->field->HasFocus()},
                         {"refused", editor->field->Refused()}};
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
  // The settings and statistics windows' dump sections.
  RegisterSettingsDriverExtensions(driver);
  // The framework services: advertising.
  RegisterServicesDriverExtensions(driver);
  // Language choice, toasts and reminders.
  RegisterTextsDriverExtensions(driver);
}

}  // namespace solitaire
