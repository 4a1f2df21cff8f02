/*
 * Finds window template names by field name and builds windows from them through the app's
 * resources. Field returns a pointer into this record, so it is valid only as long as the record
 * is.
 */
#include "settings/WindowSettings.h"

#include "settings/RecordLoader.h"

namespace solitaire {

const std::string* WindowSettings::Field(std::string_view fieldName) const {
  // The order must match FIELD_NAMES, since the search pairs the two by index: "StatsPref" is
  // found at 1 and yields &StatsPref. A new field needs its entry at the same place in both.
  const std::array<const std::string*, FIELD_NAMES.size()> fields = {
      &CenterPref,  &StatsPref,      &SettingsPref,  &CardBackPref, &PlayBackgroundPref, &ManualPref, &RulePref,
      &ControlPref, &ScoringPref,    &DailyPref,     &TipsPref,     &ResultPref,         &ScrollPref, &DialogPref,
      &InputPref,   &CollectionPref, &EarnMedalPref, &MenuPref,     &CalendarPref,       &WinPref,    &CardFacePref};
  for (std::size_t i = 0; i < FIELD_NAMES.size(); ++i)
    if (FIELD_NAMES[i] == fieldName) return fields[i];
  return nullptr;
}

platform::Node* WindowSettings::Instantiate(const std::string& windowTemplate, platform::App& app,
                                            platform::Node* parent) const {
  return app.GetResources().Instantiate(windowTemplate, app.GetWorld(), parent);
}

const WindowSettings& WindowSettings::Instance() { return Instance(RecordApp()); }

const WindowSettings& WindowSettings::Instance(platform::App& app) {
  return *LoadRequiredRecord<WindowSettings>(app, RESOURCE_NAME);
}

}  // namespace solitaire
