// The real app driven in-process, as later scene-level tests will drive it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "app/HeadlessSession.h"
#include "art/ArtGenerator.h"
#include "art/ArtNames.h"
#include "platform/app/App.h"
#include "platform/art/ArtCatalogue.h"
#include "platform/art/ArtRefresher.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/headless/Driver.h"
#include "tests/e2e/SessionOptionsFor.h"
#include "tests/support/DriverDump.h"
#include "tests/support/TempFolder.h"

namespace {

using solitaire::HeadlessSession;
using solitaire::SessionOptions;
namespace fs = std::filesystem;

// The name becomes part of the data folder's path, so tests with different names never share saved
// state.
SessionOptions Options(const std::string& name, std::uint64_t seed) {
  return e2e::SessionOptionsFor("solitaire-session-" + name, seed);
}

TEST(Session, DrivesTheRealAppInProcess) {
  platform::LogCapture quiet;
  std::ostringstream out, err;
  SessionOptions options = Options("drive", 5);
  options.firstScene = "Placeholder";
  HeadlessSession session(options, out, err);
  auto& driver = session.GetDriver();
  EXPECT_EQ(driver.Execute("tap-node PlayButton"), platform::Driver::Outcome::Continue) << err.str();
  testsupport::DumpState state = testsupport::ReadDump(driver);
  EXPECT_EQ(state.scene, "Placeholder");
  EXPECT_EQ(state.Int("placeholder/taps"), 1);
  EXPECT_EQ(session.GetApp().GetScreen().Width(), 1080);
  fs::remove_all(options.dataDir);
}

TEST(Session, TheArtFollowsAResizeOnceItHasSettled) {
  platform::LogCapture quiet;
  std::ostringstream out, err;
  SessionOptions options = Options("art", 5);
  options.firstScene = "Placeholder";
  options.width = 270;
  options.height = 480;
  HeadlessSession session(options, out, err);
  platform::App& app = session.GetApp();
  using platform::ArtSizeClass;
  // Registered under the refresher's resource name before the resize, so the app holds this very
  // object. The size check further down reads the same pointer: the refresh has to change this
  // catalogue in place, not put another one in the registry.
  const auto art = std::make_shared<const platform::ArtCatalogue>(
      solitaire::ArtGenerator::Generate(ArtSizeClass::ForScreen(270, 480)));
  app.GetResources().Register<platform::ArtCatalogue>(std::string(platform::ArtRefresher::kResourceName), art);
  // Looked up once and read again after the resize without a second Find, so the new drawing must
  // reach references that were already handed out.
  const platform::SpriteRef back = art->Find(solitaire::ArtNames::Back(0));
  ASSERT_TRUE(back);
  // Copied as a number, because the bitmap behind the reference is expected to change.
  const int narrow = back->bitmap->width;

  auto& driver = session.GetDriver();
  ASSERT_EQ(driver.Execute("resize 360 640"), platform::Driver::Outcome::Continue) << err.str();
  ASSERT_EQ(driver.Execute("wait 0.5"), platform::Driver::Outcome::Continue) << err.str();
  EXPECT_EQ(art->Size(), solitaire::ArtGenerator::Drawable(ArtSizeClass::ForScreen(360, 640)));
  EXPECT_GT(back->bitmap->width, narrow) << "the card back drawn again for the larger cards";
  const auto* refresher = app.Instances().Find<platform::ArtRefresher>();
  ASSERT_NE(refresher, nullptr);
  // One resize counts as one refresh, however many frames passed during the half second of
  // waiting.
  EXPECT_EQ(refresher->Refreshes(), 1);
  fs::remove_all(options.dataDir);
}

TEST(Session, TheSeedMakesAFirstStartRepeatable) {
  platform::LogCapture quiet;
  std::ostringstream out, err;
  // Builds a whole session in an emptied folder and joins the device identifier with the next
  // random draw. The identifier is read first in each call, so the draw comes at the same point of
  // the sequence.
  auto identifier = [&](const std::string& name, std::uint64_t seed) {
    SessionOptions options = Options(name, seed);
    HeadlessSession session(options, out, err);
    std::string id = session.GetDevice().UniqueIdentifier();
    std::uint64_t draw = session.GetDevice().GetRandom().Next();
    fs::remove_all(options.dataDir);
    return id + "/" + std::to_string(draw);
  };
  // The folder names differ within both pairs, so the match can come only from the shared seed 42,
  // and 42 against 43 must give another result.
  EXPECT_EQ(identifier("seed-a", 42), identifier("seed-b", 42));
  EXPECT_NE(identifier("seed-c", 42), identifier("seed-d", 43));
}

}  // namespace
