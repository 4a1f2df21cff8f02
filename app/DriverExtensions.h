#pragma once
// The game's additions to the headless driver: script commands and dump sections of the game's
// own parts. Each part that brings some registers them here.

namespace platform {
class Driver;
}

namespace solitaire {

void RegisterDriverExtensions(platform::Driver& driver);

}  // namespace solitaire
