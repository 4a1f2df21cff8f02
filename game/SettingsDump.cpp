/*
 * Registers a dump section that turns the app's GameSettings into a stored record and hands it
 * over as JSON.
 */
#include "game/SettingsDump.h"

#include "game/PlayerPrefAPI.h"
#include "platform/headless/Driver.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"
#include "settings/GameSettings.h"
#include "settings/RecordLoader.h"

namespace solitaire {

void SettingsDump::Register(platform::Driver& driver) {
  driver.RegisterDumpSection("settings", [](platform::App& app, nlohmann::ordered_json& out) {
    // Leaves out untouched, so Instance is asked only once the resource exists.
    if (!app.GetResources().Has<GameSettings>(GameSettings::RESOURCE_NAME)) return;
    const std::string text = platform::ToJson(PlayerPrefAPI::ToRecord(GameSettings::Instance(app)));
    platform::ParseJson(text, out);
  });
}

}  // namespace solitaire
