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
// Keeps the app's art at the screen's size class: an ArtRefresher drawing with the game's art, so a
// resize draws the pictures again once it has settled. Called once the screen has its first size (a
// window's after it opened: taking the window's size at the start is no resize).
void KeepArtAtScreenSize(platform::App& app);

// Opens the app's one audio output and keeps it for the whole run (see Scenes.cpp).
void OpenAudio(platform::App& app);

// The app's own data folder (the deal lists and other authored data): the nearest "data" folder
// holding the deal lists at or above the executable, else the source tree's one the build was made
// from; empty when neither exists (the device then warns and looks in the working folder).
std::filesystem::path FindAppDataFolder();

}  // namespace solitaire
