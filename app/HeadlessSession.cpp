/*
 * Sets up the whole game without a window and takes it down again. The constructor builds device,
 * app, loop and driver in that order, since each later part is given one or more of the earlier
 * ones, and Run passes the script to the driver. The destructor goes back the same way, from the
 * driver to the device.
 */
#include "app/HeadlessSession.h"

#include "app/DriverExtensions.h"
#include "app/Scenes.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/device/DataFolders.h"
#include "platform/device/Device.h"
#include "platform/headless/Driver.h"
#include "platform/headless/HeadlessLoop.h"
#include "services/StartOptions.h"

namespace solitaire {

HeadlessSession::HeadlessSession(const SessionOptions& options, std::ostream& out, std::ostream& err) {
  platform::DeviceOptions deviceOptions;
  deviceOptions.dataFolder =
      options.dataDir.empty() ? platform::DataFolders::DefaultDataFolder(deviceOptions.appName) : options.dataDir;
  deviceOptions.seed = options.seed;
  deviceOptions.assetsFolder = FindAppDataFolder();
  // The log goes to the data folder from the first line on, the device's own start-up lines included.
  if (options.writeLogFile && platform::DataFolders::Ensure(deviceOptions.dataFolder)) {
    platform::Log::SetFile(deviceOptions.dataFolder / "log.txt");
    logFile_ = true;
  }
  device_ = std::make_unique<platform::Device>(deviceOptions);
  device_->GetScreen().SetSize(options.width, options.height);
  app_ = std::make_unique<platform::App>(device_.get());
  platform::SetConsentRegionOverride(options.consentRegion);
  // Adopted before the first scene is loaded below, so the start-up can already find it, and kept
  // so that later scene loads do not drop it.
  app_->Instances().Adopt(std::make_shared<StartOptions>(StartOptions{options.noLogo}), /*keepAcrossScenes=*/true);
  KeepArtAtScreenSize(*app_);
  RegisterScenes(*app_);
  app_->Scenes().LoadNow(options.firstScene.empty() ? FirstScene() : options.firstScene);
  loop_ = std::make_unique<platform::HeadlessLoop>(*app_);
  driver_ = std::make_unique<platform::Driver>(*app_, *loop_, out, err);
  RegisterDriverExtensions(*driver_);
}

HeadlessSession::~HeadlessSession() {
  driver_.reset();
  loop_.reset();
  app_.reset();
  device_.reset();
  // The log file is let go last, so lines written while the parts shut down still reach it.
  if (logFile_) platform::Log::SetFile({});
}

int HeadlessSession::Run(std::istream& script) { return driver_->Run(script); }

}  // namespace solitaire
