#pragma once
// Tells the rating prompt when the game lets it open: on the table at rest (dealt, no card on its
// way) with none of the game's windows open. Installed in the app's instances for the whole run.

namespace platform {
class App;
}

namespace solitaire {

void InstallRatePromptGate(platform::App& app);

}  // namespace solitaire
