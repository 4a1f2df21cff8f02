#pragma once
// The device the app runs on: its screen, clock and randomness, model names, a stable identifier, its
// folders, and the requests to quit or go to the background (flags the loop reads). One instance,
// owned by the app and handed to what needs it; tests make their own.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/Clock.h"
#include "platform/device/Random.h"
#include "platform/device/Screen.h"

namespace platform {

enum class SleepTimeout { SystemSetting, NeverSleep };

class DataFolderLock;

struct DeviceOptions {
  std::filesystem::path dataFolder;    // "" = $XDG_DATA_HOME/<app> or ~/.local/share/<app> (--data-dir)
  std::filesystem::path assetsFolder;  // "" = the data/ folder found from the executable upwards
  std::optional<std::uint64_t> seed;   // none = a seed from the clock (--seed)
  std::string appName = "solitaire";   // the data folder's name
};

class Device {
 public:
  // The identifier's file in the data folder.
  static constexpr std::string_view kIdentifierFile = "device-id";

  // Resolves and creates the data folder; logs the seed so a run can be repeated.
  // Takes the data folder's lock (DataFolderLock): when another running copy holds it, this copy
  // says so once and works in a private folder of its own, removed at the end, so the first copy's
  // stores are never written.
  explicit Device(DeviceOptions options = {});
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  Screen& GetScreen() { return screen_; }
  const Screen& GetScreen() const { return screen_; }
  Clock& GetClock() { return clock_; }
  const Clock& GetClock() const { return clock_; }
  // The app's random source, seeded once; other sources seed themselves from its DeriveSeed().
  Random& GetRandom() { return random_; }

  // On desktop read from the machine's firmware tables where available, else "Desktop" and "Unknown".
  const std::string& Model() const { return model_; }
  const std::string& Maker() const { return maker_; }
  void SetModel(std::string model, std::string maker);

  // 32 hexadecimal digits, random, made the first time it is asked for and kept in the data folder, so
  // it stays the same across runs. With a seed it is made from the seed (a repeatable first start).
  const std::string& UniqueIdentifier();

  const std::filesystem::path& DataFolder() const { return dataFolder_; }
  // True when another copy of the app had the data folder, and this one runs without saving.
  bool DataFolderOpenElsewhere() const { return !privateFolder_.empty(); }
  const std::filesystem::path& StreamingAssetsFolder() const { return assetsFolder_; }

  // Keeping the screen on: a recorded flag on desktop.
  void SetSleepTimeout(SleepTimeout timeout) { sleepTimeout_ = timeout; }
  SleepTimeout GetSleepTimeout() const { return sleepTimeout_; }

  // Asks the loop to end the app with this exit code after the current frame. SIGTERM and SIGINT,
  // once QuitSignals is installed, ask the same with code 0.
  void Quit(int exitCode = 0);
  bool QuitRequested() const;
  int ExitCode() const { return exitCode_; }

  // Asks the window back end to send the app to the background (minimise on desktop).
  void SendToBackground() {
    ++backgroundRequests_;
    ++pendingBackground_;
  }
  // Every request so far, for tests.
  int BackgroundRequests() const { return backgroundRequests_; }
  // For the back end: true once per request.
  bool TakeBackgroundRequest();

 private:
  std::string LoadOrCreateIdentifier();

  DeviceOptions options_;
  Screen screen_;
  Clock clock_;
  Random random_;
  std::string model_;
  std::string maker_;
  std::string identifier_;
  std::filesystem::path dataFolder_;
  std::filesystem::path assetsFolder_;
  std::unique_ptr<DataFolderLock> lock_;
  std::filesystem::path sharedFolder_;   // the data folder asked for, whoever has it
  std::filesystem::path privateFolder_;  // the folder used instead when the data folder is open elsewhere
  SleepTimeout sleepTimeout_ = SleepTimeout::SystemSetting;
  bool quitRequested_ = false;
  int exitCode_ = 0;
  int backgroundRequests_ = 0;
  int pendingBackground_ = 0;
};

}  // namespace platform
