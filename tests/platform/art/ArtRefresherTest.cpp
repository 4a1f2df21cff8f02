// The refresher draws through the art source it was installed with, and refuses to be installed
// without one. The source here records what it was asked and paints each picture in a colour that
// tells the size class it was drawn for.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/app/App.h"
#include "platform/art/ArtCatalogue.h"
#include "platform/art/ArtRefresher.h"
#include "platform/art/ArtSource.h"
#include "platform/headless/HeadlessLoop.h"

namespace platform {
namespace {

constexpr unsigned kCards = 1, kGround = 2;

// Two parts: "card" follows the card width, "ground" the screen's longer side. Cards narrower than
// `smallestCard` pixels are drawn that wide.
class RecordingSource final : public ArtSource {
 public:
  struct Drawing {
    ArtSizeClass size;
    unsigned parts;
  };
  explicit RecordingSource(int smallest) : smallestCard(smallest) {}
  const int smallestCard;
  mutable std::vector<Drawing> drawn;

  ArtSizeClass Drawable(const ArtSizeClass& size) const override {
    ArtSizeClass s = size;
    s.cardWidth = std::max(smallestCard, s.cardWidth);
    return s;
  }
  unsigned PartsChanged(const ArtSizeClass& from, const ArtSizeClass& to) const override {
    return (from.cardWidth != to.cardWidth ? kCards : 0u) | (from.LongerSide() != to.LongerSide() ? kGround : 0u);
  }
  ArtCatalogue Draw(const ArtSizeClass& size, unsigned parts) const override {
    drawn.push_back({size, parts});
    ArtCatalogue art(size);
    if (parts & kCards) art.Add("card", Picture(size.cardWidth));
    if (parts & kGround) art.Add("ground", Picture(size.LongerSide()));
    return art;
  }
  static Bitmap Picture(int tell) {
    Bitmap b(2, 2);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) b.At(x, y) = std::uint32_t(tell);
    return b;
  }
};

struct RefresherApp {
  App app;
  HeadlessLoop loop{app};
  std::shared_ptr<RecordingSource> source;
  std::shared_ptr<const ArtCatalogue> art;

  RefresherApp(int width, int height, int smallestCard = 30) : source(std::make_shared<RecordingSource>(smallestCard)) {
    app.GetScreen().SetSize(width, height);
    const ArtSizeClass size = source->Drawable(ArtSizeClass::ForScreen(width, height));
    art = std::make_shared<const ArtCatalogue>(source->Draw(size, kCards | kGround));
    source->drawn.clear();
    app.GetResources().Register<ArtCatalogue>(std::string(ArtRefresher::kResourceName), art);
  }
  std::uint32_t Pixel(const char* name) const { return art->Find(name)->bitmap->At(0, 0); }
};

TEST(ArtRefresher, DrawsThePartsThatChangedThroughItsSource) {
  struct Case {
    const char* what;
    int width, height;  // the screen after the resize (from 200 × 400)
    unsigned parts;     // what the source is asked to draw again; 0: nothing
  };
  const Case cases[] = {
      {"larger cards, same longer side", 300, 400, kCards},
      {"same cards, longer screen", 200, 500, kGround},
      {"a rotation: nothing differs", 400, 200, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RefresherApp s(200, 400);
    ArtRefresher& refresher = ArtRefresher::Install(s.app, s.source);
    s.app.GetScreen().SetSize(c.width, c.height);
    s.loop.RunFor(ArtRefresher::kSettleSeconds + 0.1);
    const ArtSizeClass wanted = s.source->Drawable(ArtSizeClass::ForScreen(c.width, c.height));
    EXPECT_EQ(s.art->Size(), wanted);
    if (c.parts == 0) {
      EXPECT_TRUE(s.source->drawn.empty());
      EXPECT_EQ(refresher.Refreshes(), 0);
      continue;
    }
    ASSERT_EQ(s.source->drawn.size(), 1u);
    EXPECT_EQ(s.source->drawn[0].size, wanted);
    EXPECT_EQ(s.source->drawn[0].parts, c.parts);
    EXPECT_EQ(refresher.Refreshes(), 1);
    EXPECT_EQ(s.Pixel("card"), std::uint32_t(wanted.cardWidth));
    EXPECT_EQ(s.Pixel("ground"), std::uint32_t(wanted.LongerSide()));
  }
}

TEST(ArtRefresher, TheSourceDecidesTheClassTheArtIsDrawnFor) {
  // Cards of 27 and 33 pixels on these screens, both below the 40 the source draws at least: the
  // class is the source's drawable one, so the resize keeps the card pictures.
  RefresherApp s(200, 400, 40);
  ArtRefresher& refresher = ArtRefresher::Install(s.app, s.source);
  s.app.GetScreen().SetSize(250, 400);
  s.loop.RunFor(ArtRefresher::kSettleSeconds + 0.1);
  EXPECT_TRUE(s.source->drawn.empty()) << "both screens give 40-pixel cards and the same longer side";
  EXPECT_EQ(refresher.Refreshes(), 0);
  EXPECT_EQ(s.art->Size().cardWidth, 40);
}

TEST(ArtRefresher, CannotBeInstalledWithoutASource) {
  App app;
  EXPECT_THROW(ArtRefresher::Install(app, nullptr), std::invalid_argument);
  EXPECT_EQ(app.Instances().Find<ArtRefresher>(), nullptr) << "nothing half-installed";
  EXPECT_THROW(ArtRefresher(app, nullptr), std::invalid_argument);
  // Once installed, a second call gives the same refresher; it still needs a source.
  auto source = std::make_shared<RecordingSource>(30);
  ArtRefresher& first = ArtRefresher::Install(app, source);
  EXPECT_EQ(&ArtRefresher::Install(app, source), &first);
  EXPECT_THROW(ArtRefresher::Install(app, nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace platform
