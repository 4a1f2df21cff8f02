// The Space key in a real window (SDL's dummy video driver, so no display is needed): the SDL key
// event goes through the window's event translation into the app's input, and the HUD's shortcut
// draws from the stock like a tap on it, in draw one and draw three, and turns the waste over once
// the stock is empty. Time runs at the driver's fixed step, as in a script shown in a window.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

#include "app/DriverExtensions.h"
#include "app/Scenes.h"
#include "game/ContinueModeGame.h"
#include "game/StageManager.h"
#include "platform/app/App.h"
#include "platform/consent/ConsentRegion.h"
#include "platform/device/Device.h"
#include "platform/headless/Driver.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/sdl/WindowBackEnd.h"
#include "services/StartOptions.h"
#include "settings/GameSettings.h"
#include "tests/support/DriverDump.h"
#include "tests/support/TempFolder.h"

namespace solitaire {
namespace {

// The table scene in a window, with the driver's commands for time and the dump.
class WindowTable {
 public:
  explicit WindowTable(const std::filesystem::path& dir) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::filesystem::remove_all(dir);
    platform::DeviceOptions deviceOptions;
    deviceOptions.dataFolder = dir;
    deviceOptions.seed = 7;
    deviceOptions.assetsFolder = FindAppDataFolder();
    device = std::make_unique<platform::Device>(deviceOptions);
    app = std::make_unique<platform::App>(device.get());
    platform::SetConsentRegionOverride(platform::ConsentRegionOverride::Outside);
    app->Instances().Adopt(std::make_shared<StartOptions>(StartOptions{true}), /*keepAcrossScenes=*/true);
    platform::WindowOptions options;
    options.width = 540;
    options.height = 960;
    options.allowDummyDriver = true;
    window = std::make_unique<platform::WindowBackEnd>(*app, options);
    opened = window->Open();
    if (!opened) return;
    RegisterScenes(*app);
    app->Scenes().LoadNow("Stage");
    loop = std::make_unique<platform::HeadlessLoop>(*app);
    driver = std::make_unique<platform::Driver>(*app, *loop, out, err);
    RegisterDriverExtensions(*driver);
  }
  ~WindowTable() {
    driver.reset();
    loop.reset();
    window.reset();
    app.reset();
    device.reset();
  }

  void Run(const std::string& line) {
    window->PumpEvents();
    ASSERT_NE(driver->Execute(line), platform::Driver::Outcome::Failed) << line << ": " << driver->LastError();
  }
  // Space pressed and released on the window's keyboard, then the two frames a key takes.
  void Space() {
    for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
      SDL_Event e{};
      e.type = type;
      e.key.keysym.sym = SDLK_SPACE;
      e.key.keysym.scancode = SDL_SCANCODE_SPACE;
      e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      SDL_PushEvent(&e);
    }
    Run("frames 2");
  }
  std::size_t Pile(const char* holder) { return testsupport::ReadDump(*driver).ViewPile(std::stoi(holder)).size(); }

  std::ostringstream out, err;
  std::unique_ptr<platform::Device> device;
  std::unique_ptr<platform::App> app;
  std::unique_ptr<platform::WindowBackEnd> window;
  std::unique_ptr<platform::HeadlessLoop> loop;
  std::unique_ptr<platform::Driver> driver;
  bool opened = false;
};

TEST(TableWindowKey, SpaceDrawsOneOrThreeFromTheStockAndTurnsTheWasteOverWhenItIsEmpty) {
  struct Case {
    const char* name;
    bool oneCard;
    std::size_t perDraw;
    int drawsToEmpty;
  };
  const Case cases[] = {{"draw one", true, 1, 24}, {"draw three", false, 3, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowTable table(testsupport::ProcessTempPath(std::string("solitaire-window-key-") + (c.oneCard ? "1" : "3")));
    ASSERT_TRUE(table.opened) << table.window->Error();
    table.Run("wait 2.5");
    GameSettings::Instance(*table.app).isOneCardSet = c.oneCard;
    table.app->Instances().Find<ContinueModeGame>()->ClearAllDataCard(true);
    table.app->Instances().Find<StageManager>()->OnNewGamePressed();
    table.Run("wait 2.5");
    ASSERT_EQ(table.Pile("-100"), 24u);
    ASSERT_EQ(table.Pile("-300"), 0u);

    table.Space();
    table.Run("wait 0.6");
    EXPECT_EQ(table.Pile("-300"), c.perDraw) << "the waste gains what one tap on the stock draws";
    EXPECT_EQ(table.Pile("-100"), 24u - c.perDraw);
    EXPECT_EQ(testsupport::ReadDump(*table.driver).undoDepth, 1);

    for (int i = 1; i < c.drawsToEmpty; ++i) table.Space();
    table.Run("wait 0.6");
    ASSERT_EQ(table.Pile("-100"), 0u);
    ASSERT_EQ(table.Pile("-300"), 24u);
    table.Space();  // the empty stock: the waste is turned over
    table.Run("wait 0.6");
    EXPECT_EQ(table.Pile("-100"), 24u);
    EXPECT_EQ(table.Pile("-300"), 0u);
    EXPECT_EQ(GameSettings::Instance(*table.app).countDeckTurn, 1);
  }
}

}  // namespace
}  // namespace solitaire
