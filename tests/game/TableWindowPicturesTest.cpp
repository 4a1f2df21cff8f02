// Pictures in a window are held once: after its texture is uploaded, a picture that can paint itself
// again (a table background, a composed card face) gives its memory copy back, and every later
// reader paints it again. The same table played headless (which keeps its pictures) is the
// reference: the window's screenshots must equal it byte for byte, on the table, after the window's
// renderer lost its textures, after the art was drawn again for another size class, and on the
// settings window and background picker, whose thumbnails are resized from the given-back background.
// Colours are compared: a headless screenshot keeps the alpha its surface was left with.

#include <gtest/gtest.h>

#include <SDL.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/DriverExtensions.h"
#include "app/Scenes.h"
#include "art/ArtGeneratorSource.h"
#include "platform/app/App.h"
#include "platform/art/ArtRefresher.h"
#include "platform/consent/ConsentRegion.h"
#include "platform/device/Device.h"
#include "platform/headless/Driver.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/render/PngFile.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/sdl/WindowBackEnd.h"
#include "services/StartOptions.h"
#include "settings/GameSettings.h"
#include "settings/ImageSettings.h"
#include "tests/support/TempFolder.h"

namespace solitaire {
namespace {

namespace fs = std::filesystem;

// The table scene in a window (SDL's dummy video driver) or headless, with the driver's commands.
class PicturesTable {
 public:
  PicturesTable(const fs::path& dir, bool window) : dir_(dir) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    fs::remove_all(dir);
    platform::DeviceOptions deviceOptions;
    deviceOptions.dataFolder = dir / "data";
    deviceOptions.seed = 11;
    deviceOptions.assetsFolder = FindAppDataFolder();
    device = std::make_unique<platform::Device>(deviceOptions);
    app = std::make_unique<platform::App>(device.get());
    platform::SetConsentRegionOverride(platform::ConsentRegionOverride::Outside);
    app->Instances().Adopt(std::make_shared<StartOptions>(StartOptions{true}), /*keepAcrossScenes=*/true);
    if (window) {
      platform::WindowOptions options;
      options.width = 360;
      options.height = 640;
      options.allowDummyDriver = true;
      window_ = std::make_unique<platform::WindowBackEnd>(*app, options);
      opened = window_->Open();
      if (!opened) return;
    } else {
      app->GetScreen().SetSize(360, 640);
      app->SetRenderer(std::make_unique<platform::SoftwareRenderer>());
      opened = true;
    }
    RegisterScenes(*app);
    app->Scenes().LoadNow("Stage");
    loop = std::make_unique<platform::HeadlessLoop>(*app);
    driver = std::make_unique<platform::Driver>(*app, *loop, out, err);
    RegisterDriverExtensions(*driver);
    // As the app's start-up does: the art follows the screen's size class.
    refresher = &platform::ArtRefresher::Install(*app, std::make_shared<const ArtGeneratorSource>());
  }
  ~PicturesTable() {
    driver.reset();
    loop.reset();
    window_.reset();
    app.reset();
    device.reset();
  }

  void Run(const std::string& line) {
    if (window_) window_->PumpEvents();
    ASSERT_NE(driver->Execute(line), platform::Driver::Outcome::Failed) << line << ": " << driver->LastError();
  }
  // The screen's colours (a headless screenshot keeps the alpha its surface was left with; the
  // window's screen is opaque), as 0xRRGGBB per pixel.
  std::vector<std::uint32_t> Shot(const std::string& name) {
    const fs::path file = dir_ / (name + ".png");
    Run("screenshot " + file.string());
    std::optional<platform::Bitmap> png = platform::PngFile::Read(file);
    if (!png) return {};
    for (std::uint32_t& p : png->pixels) p &= 0xFFFFFFu;
    return png->pixels;
  }
  // The table's background as shown now.
  platform::SpriteRef Background() const {
    const ImageSettings& images = ImageSettings::Instance(*app);
    const int index = GameSettings::Instance(*app).visualPlayBackgroundSet;
    const auto& names =
        app->GetScreen().Width() < app->GetScreen().Height() ? images.backgroundPortrait : images.background;
    return images.Picture(names.at(std::size_t(index)));
  }
  // How many pip pictures of the face set in use hold their pixels, of how many.
  std::pair<int, int> PipsHeld() const {
    const ImageSettings& images = ImageSettings::Instance(*app);
    const platform::CardFaceSet& set =
        images.art->FaceSets().at(std::size_t(GameSettings::Instance(*app).visualCardFacesSet));
    int held = 0, all = 0;
    for (const auto& suit : set.pipPictures)
      for (const std::string& name : suit) {
        if (name.empty()) continue;
        ++all;
        const platform::SpriteRef pip = images.art->Find(name);
        held += pip && pip->bitmap && pip->bitmap->Held() ? 1 : 0;
      }
    return {held, all};
  }
  // The window's renderer loses its textures, as after a device reset.
  void LoseTextures() {
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    SDL_PushEvent(&reset);
    Run("frames 2");
  }

  std::ostringstream out, err;
  std::unique_ptr<platform::Device> device;
  std::unique_ptr<platform::App> app;
  std::unique_ptr<platform::HeadlessLoop> loop;
  std::unique_ptr<platform::Driver> driver;
  platform::ArtRefresher* refresher = nullptr;
  bool opened = false;

 private:
  fs::path dir_;
  std::unique_ptr<platform::WindowBackEnd> window_;
};

// Waits (in game time) until the winnability note is shown: its search runs on wall-clock time, and
// both tables must show the same text.
void AwaitJudgement(PicturesTable& table) {
  for (int i = 0; i < 200; ++i) {
    const nlohmann::ordered_json dump = table.driver->Dump();
    if (dump.contains("winnability") && !dump["winnability"]["shown"].get<std::string>().empty()) return;
    table.Run("wait 0.05");
  }
  FAIL() << "the winnability note never showed";
}

// The same lines on either table, with a screenshot after each step; the window's table also shows
// each step again after its renderer lost its textures.
struct Shots {
  std::map<std::string, std::vector<std::uint32_t>> png;
  bool backgroundHeld = true, largerBackgroundHeld = true;
  std::pair<int, int> pipsHeld;  // on the dealt table
};
// `larger` is the size asked for the second size class; Play leaves there the size the screen took
// (a window is fitted to its desktop).
Shots Play(PicturesTable& table, bool window, std::string& larger) {
  Shots shots;
  auto shoot = [&](const std::string& name) {
    shots.png[name] = table.Shot(name);
    if (!window) return;
    table.LoseTextures();
    shots.png[name + " after the textures were lost"] = table.Shot(name + "-reset");
  };
  table.Run("wait 3");
  table.Run("settle");
  AwaitJudgement(table);
  shots.backgroundHeld = table.Background()->bitmap->Held();
  shots.pipsHeld = table.PipsHeld();
  shoot("table");
  // Another size class: the art is drawn again, uploaded and given back again.
  table.Run("resize " + larger);
  table.Run("frames 3");
  larger = std::to_string(table.app->GetScreen().Width()) + " " + std::to_string(table.app->GetScreen().Height());
  table.refresher->RefreshNow();
  EXPECT_EQ(table.refresher->Refreshes(), 1) << "the art is drawn for " << larger;
  table.Run("frames 3");
  table.Run("settle");
  shots.largerBackgroundHeld = table.Background()->bitmap->Held();
  shoot("larger");
  // The settings window shows the chosen background as a thumbnail, the picker every background:
  // resized copies of pictures the window has given back.
  table.Run("tap-node Options");
  table.Run("wait 0.5");
  shoot("settings");
  table.Run("tap-node BackgroundThumb");
  table.Run("wait 0.5");
  shoot("picker");
  return shots;
}

TEST(TableWindowPictures, PicturesGivenBackAfterUploadArePaintedAgainAsTheHeadlessTableShowsThem) {
  std::string larger = "720 1280";
  PicturesTable window(testsupport::ProcessTempPath("solitaire-window-pictures-w"), true);
  ASSERT_TRUE(window.opened);
  const Shots shown = Play(window, true, larger);
  EXPECT_FALSE(shown.backgroundHeld) << "the window's texture holds the background: its pixels were given back";
  EXPECT_FALSE(shown.largerBackgroundHeld) << "and again once drawn for the larger size class";
  Shots reference;
  {
    PicturesTable headless(testsupport::ProcessTempPath("solitaire-window-pictures-h"), false);
    reference = Play(headless, false, larger);
  }
  EXPECT_TRUE(reference.backgroundHeld) << "headless keeps its pictures";
  // A pip picture is read by one face only: once that face is composed (the dealt table shows a few
  // pip cards face up) it gives its pixels back; the others wait, drawn, for their face.
  for (const Shots* run : {&shown, static_cast<const Shots*>(&reference)}) {
    EXPECT_EQ(run->pipsHeld.second, 40);
    EXPECT_LT(run->pipsHeld.first, run->pipsHeld.second) << "the composed faces' pips were given back";
    EXPECT_GT(run->pipsHeld.first, 30) << "only theirs";
  }
  ASSERT_EQ(shown.png.size(), 2 * reference.png.size());
  for (const auto& [name, png] : shown.png) {
    SCOPED_TRACE(name);
    const std::string step = name.substr(0, name.find(' '));
    ASSERT_FALSE(reference.png.at(step).empty());
    EXPECT_TRUE(png == reference.png.at(step)) << "the window shows what the headless table shows";
  }
}

}  // namespace
}  // namespace solitaire
