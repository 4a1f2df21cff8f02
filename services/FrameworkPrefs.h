#pragma once
// The framework store of an app run: "framework.db" in the device's data folder (in memory for an
// app made without a device), opened once and kept in the app's instances across scenes; it is
// synced to disk when the app ends. With encryption on, its key is a random per-install key kept in a
// file of its own in the data folder (owner-only permissions), made on the first start; the key
// never lives in the code or in the settings record. A store that cannot be read with that key
// (sealed with another key, written in the clear, damaged or unreadable) starts empty, with one
// warning, so the framework modules ask again what they need (consent among them). A key file that is
// there but cannot be read is never replaced: the store is then not opened and this run keeps the
// framework's values in memory.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {
class App;
class FrameworkStore;
}  // namespace platform

namespace solitaire {

struct OstraSettings;

class FrameworkPrefs {
 public:
  // The key that proves the store opens with this install's key.
  static constexpr std::string_view CHECK_KEY = "FrameworkStoreCheck";

  // Opens the app's store as the record says (encryption by encryptedPlayerPrefs, the key file by
  // frameworkKeyFile); a store already open is returned as it is.
  static platform::FrameworkStore& Open(platform::App& app, const OstraSettings& settings);
  // The app's store; opened as the registered record says (in the clear without one) if needed.
  static platform::FrameworkStore& Of(platform::App& app);
  // The app's store if it has been opened, else null.
  static platform::FrameworkStore* Find(platform::App& app);
  // The store of the app running now; std::logic_error when there is no app.
  static platform::FrameworkStore& Current();

  // The key in `file`: 64 hexadecimal digits. Made from the system's random source and written with
  // owner-only permissions when the file is missing (or holds no valid key). "" (with a warning) when
  // no key can be read or made: the store then works in the clear for this run. A file that is there
  // but cannot be read is left as it is: "" with `unreadable` set.
  static std::string LoadOrCreateKey(const std::filesystem::path& file, bool* unreadable = nullptr);
};

}  // namespace solitaire
