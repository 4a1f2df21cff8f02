#pragma once
// The settings and statistics windows' dump sections for the headless driver:
//   "settingsScreen"  every control of the settings window as it shows now (switches, orientation,
//                     draw, scoring with its pending choice and panel height, thumbnails, whether
//                     the cumulative reset and the privacy button are offered) and the pickers'
//                     marked entries; null until the window has been built
//   "stats"           the figures the statistics window shows, per game type, with the crowns and
//                     trophies; null until it has been opened

namespace platform {
class Driver;
}

namespace solitaire {

void RegisterSettingsDriverExtensions(platform::Driver& driver);

}  // namespace solitaire
