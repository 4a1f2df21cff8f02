#pragma once
// The real app, run headless: a device (data folder, seeded randomness, screen), the app with every
// scene registered and the first one loaded, the fixed-step loop and the script driver with the
// game's commands and dump sections. `solitaire --headless` runs one; tests make their own to drive
// the real app in-process.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "platform/consent/ConsentRegion.h"

namespace platform {
class App;
class Device;
class Driver;
class HeadlessLoop;
}  // namespace platform

namespace solitaire {

struct SessionOptions {
  int width = 1080;  // screen size in pixels (--size)
  int height = 1920;
  std::filesystem::path dataDir;      // "" = the user's data folder (--data-dir)
  std::optional<std::uint64_t> seed;  // none = from the clock (--seed)
  std::string firstScene;             // "" = the game's first scene (the start-up scene "Logo")
  bool noLogo = false;                // skip the start-up's authored waits, not its steps (--no-logo)
  platform::ConsentRegionOverride consentRegion = platform::ConsentRegionOverride::Auto;  // (--consent-region)
  bool writeLogFile = true;  // log.txt in the data folder while the session lives
};

class HeadlessSession {
 public:
  HeadlessSession(const SessionOptions& options, std::ostream& out, std::ostream& err);
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  platform::Device& GetDevice() { return *device_; }
  platform::App& GetApp() { return *app_; }
  platform::HeadlessLoop& Loop() { return *loop_; }
  platform::Driver& GetDriver() { return *driver_; }

  // Carries out the script's lines; returns the exit code (see Driver::Run).
  int Run(std::istream& script);

 private:
  bool logFile_ = false;
  std::unique_ptr<platform::Device> device_;
  std::unique_ptr<platform::App> app_;
  std::unique_ptr<platform::HeadlessLoop> loop_;
  std::unique_ptr<platform::Driver> driver_;
};

}  // namespace solitaire
