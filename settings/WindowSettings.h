#pragma once
// The record of window templates: for each pop-up window the name of the node template the pop-up
// manager builds it from. The templates themselves are registered as resources by the windows'
// own code; until one is, instantiating it gives null with a warning.

#include <array>
#include <string>
#include <string_view>

namespace platform {
class App;
class Node;
}  // namespace platform

namespace solitaire {

struct WindowSettings {
  // Spelled so: the resource name of the record.
  static constexpr std::string_view RESOURCE_NAME = "WindowsSettings";

  // Each field names a template; by default the template carries the field's own name.
  std::string CenterPref = "CenterPref";                  // the centre menu
  std::string StatsPref = "StatsPref";                    // statistics
  std::string SettingsPref = "SettingsPref";              // settings
  std::string CardBackPref = "CardBackPref";              // card back picker
  std::string PlayBackgroundPref = "PlayBackgroundPref";  // background picker
  std::string ManualPref = "ManualPref";                  // how to play
  std::string RulePref = "RulePref";                      // rules
  std::string ControlPref = "ControlPref";                // controls help
  std::string ScoringPref = "ScoringPref";                // scoring help
  std::string DailyPref = "DailyPref";                    // daily record table
  std::string TipsPref = "TipsPref";                      // tips
  std::string ResultPref = "ResultPref";                  // result window
  std::string ScrollPref = "ScrollPref";                  // scrolling result window
  std::string DialogPref = "DialogPref";                  // question and notice dialog
  std::string InputPref = "InputPref";                    // text input (the player name)
  std::string CollectionPref = "CollectionPref";          // medal collection
  std::string EarnMedalPref = "EarnMedalPref";            // medal earned
  std::string MenuPref = "MenuPref";                      // the menu
  std::string CalendarPref = "CalendarPref";              // the calendar
  std::string WinPref = "WinPref";                        // the win window
  std::string CardFacePref = "CardFacePref";              // card face picker

  // The field names in declaration order.
  static constexpr std::array<std::string_view, 21> FIELD_NAMES = {
      "CenterPref",   "StatsPref",   "SettingsPref", "CardBackPref",   "PlayBackgroundPref", "ManualPref",
      "RulePref",     "ControlPref", "ScoringPref",  "DailyPref",      "TipsPref",           "ResultPref",
      "ScrollPref",   "DialogPref",  "InputPref",    "CollectionPref", "EarnMedalPref",      "MenuPref",
      "CalendarPref", "WinPref",     "CardFacePref"};

  // The template name a field holds, or null for an unknown field name.
  const std::string* Field(std::string_view fieldName) const;
  // Builds the window of that template under `parent`; null (with a warning) when it is not registered.
  platform::Node* Instantiate(const std::string& windowTemplate, platform::App& app,
                              platform::Node* parent = nullptr) const;

  // The app's record (App::Current() / the given app); "Asset can't found" when it is not there.
  static const WindowSettings& Instance();
  static const WindowSettings& Instance(platform::App& app);
};

}  // namespace solitaire
