// Pictures drawn when first found: the catalogue knows their names at once but holds no pixels until
// a Find, each is drawn once (also across copies and threads), a refresh redraws at once only what is
// shown and lets the rest wait (freeing pixels nothing shows, also on a rotation), and the
// generator's backgrounds are drawn this way with the same pixels as drawn directly.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "art/ArtGenerator.h"
#include "art/ArtNames.h"
#include "art/BackgroundArt.h"
#include "platform/art/ArtCatalogue.h"
#include "tests/art/ArtTestSupport.h"

namespace solitaire {
namespace {

using namespace platform;

using test::Fingerprint;

// A drawing that counts its runs and fills a w × 1 picture with `colour`.
std::function<Bitmap()> Counted(std::shared_ptr<int> runs, int w, std::uint32_t colour) {
  return [runs, w, colour] {
    ++*runs;
    return Bitmap(w, 1, colour);
  };
}

TEST(LaterPictures, AreKnownAtOnceAndDrawnOnceOnTheirFirstFind) {
  ArtCatalogue art;
  auto runs = std::make_shared<int>(0);
  art.AddLater("big", Counted(runs, 3, 0xFF112233u), NineSlice{1, 0, 1, 0});
  art.Add("small", Bitmap(1, 1, 0xFFFFFFFFu));
  EXPECT_TRUE(art.Has("big"));
  EXPECT_EQ(art.Names(), (std::vector<std::string>{"big", "small"}));
  EXPECT_FALSE(art.Drawn("big"));
  EXPECT_TRUE(art.Drawn("small"));
  EXPECT_EQ(*runs, 0);

  // A copy shares the sprites: whichever finds it first draws it, for both.
  const ArtCatalogue copy = art;
  const SpriteRef first = copy.Find("big");
  ASSERT_TRUE(first && first->bitmap);
  EXPECT_EQ(first->bitmap->width, 3);
  EXPECT_EQ(first->bitmap->At(2, 0), 0xFF112233u);
  EXPECT_EQ(first->sliceLeft, 1);
  EXPECT_EQ(art.Find("big"), first);
  EXPECT_TRUE(art.Drawn("big"));
  EXPECT_EQ(*runs, 1);

  // Replaced by a drawn picture of the same name: the drawing never runs.
  auto never = std::make_shared<int>(0);
  art.AddLater("other", Counted(never, 1, 0));
  art.Add("other", Bitmap(2, 2, 0xFF000000u));
  EXPECT_EQ(art.Find("other")->bitmap->width, 2);
  EXPECT_EQ(*never, 0);
}

TEST(LaterPictures, ManyThreadsFindingOnePictureDrawItOnce) {
  ArtCatalogue art;
  auto runs = std::make_shared<int>(0);
  art.AddLater("big", Counted(runs, 64, 0xFF445566u));
  std::vector<SpriteRef> found(6);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < found.size(); ++i) threads.emplace_back([&, i] { found[i] = art.Find("big"); });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(*runs, 1);
  for (const SpriteRef& sprite : found) {
    ASSERT_TRUE(sprite && sprite->bitmap);
    EXPECT_EQ(sprite->bitmap, found[0]->bitmap);
  }
}

TEST(LaterPictures, ARefreshRedrawsWhatIsShownAndLetsTheRestWait) {
  struct Case {
    const char* what;
    bool foundBefore;  // drawn before the refresh
    bool held;         // and still held by a picture on screen
    bool drawnAfter;   // the refresh draws the new one at once
  };
  const Case cases[] = {
      {"never found", false, false, false},
      {"found, no longer shown", true, false, false},
      {"shown", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ArtCatalogue art;
    {
      ArtCatalogue first;
      first.AddLater("bg", Counted(std::make_shared<int>(0), 4, 0xFF0000FFu));
      art.Refresh(std::move(first));
    }
    SpriteRef shown = c.foundBefore ? art.Find("bg") : nullptr;
    std::weak_ptr<const Bitmap> oldPixels = shown ? shown->bitmap : nullptr;
    const Sprite* object = shown.get();
    if (!c.held) shown.reset();

    auto runs = std::make_shared<int>(0);
    ArtCatalogue fresh;
    fresh.AddLater("bg", Counted(runs, 8, 0xFF00FF00u));
    art.Refresh(std::move(fresh));
    EXPECT_EQ(*runs, c.drawnAfter ? 1 : 0);
    EXPECT_EQ(art.Drawn("bg"), c.drawnAfter);
    if (c.foundBefore) {
      EXPECT_TRUE(oldPixels.expired()) << "the old pixels are freed";
    }
    if (c.held) {
      ASSERT_TRUE(shown->bitmap);
      EXPECT_EQ(shown->bitmap->width, 8) << "the shown sprite takes the new pixels";
    }
    const SpriteRef after = art.Find("bg");
    ASSERT_TRUE(after && after->bitmap);
    EXPECT_EQ(after->bitmap->At(0, 0), 0xFF00FF00u);
    EXPECT_EQ(*runs, 1) << "drawn once, then or now";
    if (c.held) {
      EXPECT_EQ(after.get(), object) << "the same sprite object";
    }
  }
}

TEST(LaterPictures, ARefreshWithoutPicturesGivesBackThePixelsNothingShows) {
  // A rotation: the table now shows the landscape picture; the portrait one goes until found again.
  const ArtCatalogue art;
  auto runs = std::make_shared<int>(0);
  {
    ArtCatalogue first;
    first.AddLater("portrait", Counted(runs, 2, 0xFF0000FFu));
    first.AddLater("landscape", Counted(runs, 3, 0xFF00FF00u));
    first.Add("eager", Bitmap(1, 1, 0xFFFFFFFFu));
    art.Refresh(std::move(first));
  }
  std::weak_ptr<const Bitmap> portraitPixels = art.Find("portrait")->bitmap;
  const SpriteRef landscape = art.Find("landscape");
  art.Refresh(ArtCatalogue(art.Size()));
  EXPECT_TRUE(portraitPixels.expired());
  EXPECT_FALSE(art.Drawn("portrait"));
  EXPECT_TRUE(art.Drawn("landscape")) << "shown";
  EXPECT_TRUE(art.Drawn("eager")) << "not to be drawn again: kept";
  EXPECT_EQ(*runs, 2);
  const SpriteRef again = art.Find("portrait");
  ASSERT_TRUE(again && again->bitmap);
  EXPECT_EQ(again->bitmap->At(1, 0), 0xFF0000FFu);
  EXPECT_EQ(*runs, 3);
}

TEST(LaterPictures, GeneratedBackgroundsWaitAndMatchTheDirectDrawing) {
  const ArtSizeClass size = ArtSizeClass::ForScreen(270, 480);
  const ArtCatalogue art = ArtGenerator::Generate(size);
  for (int i = 0; i < ArtGenerator::kBackgroundCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(art.Drawn(ArtNames::Background(true, i)));
    EXPECT_FALSE(art.Drawn(ArtNames::Background(false, i)));
    EXPECT_FALSE(art.Drawn(ArtNames::BackgroundPreview(i)));
  }
  const SpriteRef portrait = art.Find(ArtNames::Background(true, 3));
  const SpriteRef landscape = art.Find(ArtNames::Background(false, 3));
  ASSERT_TRUE(portrait && portrait->bitmap && landscape && landscape->bitmap);
  EXPECT_EQ(Fingerprint(*portrait->bitmap), Fingerprint(art::BackgroundArt::Draw(3, 270, 480)));
  EXPECT_EQ(Fingerprint(*landscape->bitmap), Fingerprint(art::BackgroundArt::Draw(3, 480, 270)));
  EXPECT_FALSE(art.Drawn(ArtNames::Background(true, 2))) << "finding one draws no other";
}

}  // namespace
}  // namespace solitaire
