#pragma once
// The headless driver's view of the texts and messages to the player: the line `language CODE`
// (the player's language choice, as the settings window's language picker stores it: a language code
// of the translation file, or "auto" for the system's), and the dump sections "localization" (the
// language chosen and loaded, the file's languages, ready, entries), "toast" and "notifications".

namespace platform {
class Driver;
}  // namespace platform

namespace solitaire {

void RegisterTextsDriverExtensions(platform::Driver& driver);

}  // namespace solitaire
