#pragma once
// The game's scenes. Each part of the game that brings a scene registers its builder here.

namespace platform {
class App;
}

namespace solitaire {

// Registers every scene with the app.
void RegisterScenes(platform::App& app);
// The scene a run starts with.
const char* FirstScene();

}  // namespace solitaire
