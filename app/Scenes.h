#pragma once

#include <filesystem>
// The game's scenes. Each part of the game that brings a scene registers its builder here.

namespace platform {
class App;
}

namespace solitaire {

// Registers every scene with the app.
void RegisterScenes(platform::App& app);
// The scene a run starts with.
const char* FirstScene();

// The app's own data folder (the deal lists and other authored data): the nearest "data" folder
// holding the deal lists at or above the executable, else the source tree's one the build was made
// from; empty when neither exists (the device then warns and looks in the working folder).
std::filesystem::path FindAppDataFolder();

}  // namespace solitaire
