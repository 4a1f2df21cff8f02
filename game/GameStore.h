#pragma once
// The game's key-value store of an app run: "prefs.db" in the device's data folder (in memory for an
// app made without a device, as in tests), opened on first use and kept in the app's instances for
// the whole run, so it closes with the app.

namespace platform {
class App;
class KeyValueStore;
}  // namespace platform

namespace solitaire {

class GameStore {
 public:
  static platform::KeyValueStore& Of(platform::App& app);
  // The store of the app running now; std::logic_error when there is no app.
  static platform::KeyValueStore& Current();
};

}  // namespace solitaire
