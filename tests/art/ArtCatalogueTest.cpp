// The generated catalogue: exactly the documented names, each picture the size its use needs and
// not blank, nine-slices inside their pictures, and the same pixels every time for the same sizes.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "art/ArtGenerator.h"
#include "art/ArtNames.h"
#include "tests/art/ArtTestSupport.h"

namespace solitaire {
namespace {

using namespace platform;

using test::DistinctVisibleColours;
using test::Fingerprint;

// Every name the scheme promises for the generator's counts (face set 1, the classic one, has pips).
std::vector<std::string> ExpectedNames() {
  // Each face set gives 2 + 4 × 5 + 26 = 48 names, and set 1 another 4 × 10 for its pips, so 88. A
  // picture added to or dropped from the generator must be added or dropped here too, or the exact
  // comparison of names fails.
  std::vector<std::string> n;
  for (int set = 0; set < ArtGenerator::kFaceSetCount; ++set) {
    n.push_back(ArtNames::FaceBlank(set));
    n.push_back(ArtNames::FacePreview(set));
    for (int suit = 0; suit < 4; ++suit) {
      n.push_back(ArtNames::FaceSuitLarge(set, suit));
      n.push_back(ArtNames::FaceSuitSmall(set, suit));
      for (int court = 0; court < 3; ++court) n.push_back(ArtNames::FaceCourt(set, suit, court));
      if (set == 1) {
        // Ranks count from 0, so 0 to 9 are the ace to the ten; ranks 10 to 12 are the courts
        // named above.
        for (int rank = 0; rank <= 9; ++rank) n.push_back(ArtNames::FacePips(set, suit, rank));
      }
    }
    for (int rank = 0; rank < 13; ++rank) {
      n.push_back(ArtNames::FaceNumber(set, true, rank));
      n.push_back(ArtNames::FaceNumber(set, false, rank));
    }
  }
  for (int i = 0; i < ArtGenerator::kBackCount; ++i) n.push_back(ArtNames::Back(i));
  for (int i = 0; i < ArtGenerator::kBackgroundCount; ++i) {
    n.push_back(ArtNames::Background(true, i));
    n.push_back(ArtNames::Background(false, i));
    n.push_back(ArtNames::BackgroundPreview(i));
  }
  for (int m = 0; m < 4; ++m) n.push_back(ArtNames::Medal(m));
  for (int c = 0; c < 3; ++c) {
    n.push_back(ArtNames::Button(c, false));
    n.push_back(ArtNames::Button(c, true));
  }
  // Starts at -1, so there are five holders: one that belongs to no suit index and one for each of
  // the four suits.
  for (int suit = -1; suit < 4; ++suit) n.push_back(ArtNames::FoundationHolder(suit));
  for (int suit = 0; suit < 4; ++suit) n.push_back(ArtNames::Salute(suit));
  for (std::string_view s : {ArtNames::kHolderEmpty,   ArtNames::kStockRefresh,     ArtNames::kStockLock,
                             ArtNames::kCardShadow,    ArtNames::kCardHighlight,    ArtNames::kParticleStar,
                             ArtNames::kParticleSpark, ArtNames::kPanelWindow,      ArtNames::kPanelHeader,
                             ArtNames::kPanelRow,      ArtNames::kPanelMenu,        ArtNames::kPanelBar,
                             ArtNames::kPanelToast,    ArtNames::kPanelThumbnail,   ArtNames::kMarkSelected,
                             ArtNames::kMarkCheck,     ArtNames::kMarkCup,          ArtNames::kRadioOn,
                             ArtNames::kRadioOff,      ArtNames::kSwitchOn,         ArtNames::kSwitchOff,
                             ArtNames::kSwitchKnob,    ArtNames::kBarBack,          ArtNames::kBarFill,
                             ArtNames::kPixelWhite,    ArtNames::kCalendarCell,     ArtNames::kCalendarCellComplete,
                             ArtNames::kCalendarHalo,  ArtNames::kIconNewGame,      ArtNames::kIconHint,
                             ArtNames::kIconUndo,      ArtNames::kIconSolution,     ArtNames::kIconOptions,
                             ArtNames::kIconBack,      ArtNames::kIconAutoComplete, ArtNames::kIconPause,
                             ArtNames::kIconPlay,      ArtNames::kIconSpeed2,       ArtNames::kIconSpeed3,
                             ArtNames::kIconClose,     ArtNames::kIconStats,        ArtNames::kIconCalendar,
                             ArtNames::kIconHelp,      ArtNames::kIconPrev,         ArtNames::kIconNext}) {
    n.emplace_back(s);
  }
  // std::set_difference needs sorted ranges. The list from the catalogue is not sorted by the
  // test, so the comparison also relies on Names() returning its names in order.
  std::sort(n.begin(), n.end());
  return n;
}

// compare cuts the range at the end of s, so a name shorter than the prefix simply does not match:
// "back" against "back/" gives false.
bool StartsWith(const std::string& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

class ArtCatalogueTest : public ::testing::Test {
 protected:
  // Draws the art once for the whole suite instead of once per test. The tests share it, so they
  // must only read it. The size class is kept because later tests compare against its measures and
  // draw from it again.
  static void SetUpTestSuite() {
    size_ = ArtSizeClass::ForScreen(540, 960);
    catalogue_ = std::make_unique<ArtCatalogue>(ArtGenerator::Generate(size_));
  }
  static void TearDownTestSuite() { catalogue_.reset(); }

  // A missing name gives the shared default bitmap, so a caller sees a failed expectation instead
  // of following a null pointer. The reference is used after s is gone and so relies on the
  // catalogue to keep the picture.
  static const Bitmap& Picture(std::string_view name) {
    static const Bitmap none;
    SpriteRef s = catalogue_->Find(name);
    return s && s->bitmap ? *s->bitmap : none;
  }

  static inline ArtSizeClass size_;
  static inline std::unique_ptr<ArtCatalogue> catalogue_;
};

TEST_F(ArtCatalogueTest, HoldsExactlyTheDocumentedNames) {
  const std::vector<std::string> expected = ExpectedNames();
  const std::vector<std::string> got = catalogue_->Names();
  std::vector<std::string> missing, extra;
  // Taking the difference in both directions makes a failure list the exact names that are missing
  // or extra. Repeats count as well: a name held twice but expected once ends up in extra.
  std::set_difference(expected.begin(), expected.end(), got.begin(), got.end(), std::back_inserter(missing));
  std::set_difference(got.begin(), got.end(), expected.begin(), expected.end(), std::back_inserter(extra));
  EXPECT_TRUE(missing.empty()) << "missing: " << ::testing::PrintToString(missing);
  EXPECT_TRUE(extra.empty()) << "not documented: " << ::testing::PrintToString(extra);
  EXPECT_EQ(catalogue_->BackCount(), ArtGenerator::kBackCount);
  EXPECT_EQ(catalogue_->BackgroundCount(), ArtGenerator::kBackgroundCount);
}

TEST_F(ArtCatalogueTest, EveryPictureIsVisibleAndVaried) {
  for (const std::string& name : catalogue_->Names()) {
    SCOPED_TRACE(name);
    SpriteRef sprite = catalogue_->Find(name);
    // Stops the test at the first missing picture, since the lines below dereference both the
    // sprite and its bitmap.
    ASSERT_TRUE(sprite && sprite->bitmap);
    EXPECT_EQ(sprite->name, name);
    const Bitmap& b = *sprite->bitmap;
    ASSERT_FALSE(b.Empty());
    ASSERT_EQ(b.pixels.size(), std::size_t(b.width) * b.height);
    std::uint32_t maxAlpha = 0;
    // Alpha is the top byte of a pixel. Only the strongest pixel has to reach 100 of 255, so a
    // picture that is translucent throughout can still pass.
    for (std::uint32_t p : b.pixels) maxAlpha = std::max(maxAlpha, p >> 24);
    EXPECT_GE(maxAlpha, 100u) << "nothing visible";
    // The white pixel has to be visible like the others but is excused from showing three colours.
    if (name != ArtNames::kPixelWhite) {
      EXPECT_GE(DistinctVisibleColours(b), 3) << "a flat picture";
    }
  }
}

TEST_F(ArtCatalogueTest, PicturesHaveTheSizesTheirUseNeeds) {
  const int cw = size_.cardWidth, ch = size_.cardHeight;
  const int shorter = size_.ShorterSide(), longer = size_.LongerSide();
  struct Rule {
    std::string_view prefix;
    int width, height;  // 0: square of any size
  };
  const Rule rules[] = {
      {"face/0/blank", cw, ch},
      {"face/1/blank", cw, ch},
      {"face/1/pips/", cw, ch},
      {"face/1/court/", cw, ch},
      {"back/", cw, ch},
      {"holder/", cw, ch},
      {"stock/", cw, ch},
      {"background/portrait/", shorter, longer},
      {"background/landscape/", longer, shorter},
      {"icon/", 0, 0},
      {"radio/", 0, 0},
      {"particle/", 0, 0},
      {"salute/", 0, 0},
      {"calendar/cell", 0, 0},
      {"calendar/halo", 0, 0},
      {"mark/check", 0, 0},
      {"switch/knob", 0, 0},
  };
  int checked = 0;
  for (const std::string& name : catalogue_->Names()) {
    for (const Rule& r : rules) {
      // The first rule whose prefix fits decides, and the break below ends the search, so a name
      // is checked and counted once at most. Names that fit no rule are passed over without a
      // failure.
      if (!StartsWith(name, r.prefix)) continue;
      SCOPED_TRACE(name);
      const Bitmap& b = Picture(name);
      // A width of 0 marks a rule that asks only for a square, whatever its side.
      if (r.width == 0) {
        EXPECT_EQ(b.width, b.height);
      } else {
        EXPECT_EQ(b.width, r.width);
        EXPECT_EQ(b.height, r.height);
      }
      ++checked;
      break;
    }
  }
  // Guards the loop against passing with little or nothing checked, as would happen if the names
  // changed and the prefixes no longer fitted.
  EXPECT_GT(checked, 100);
  // Previews of backgrounds keep the portrait screen's proportions.
  const Bitmap& preview = Picture(ArtNames::BackgroundPreview(0));
  // For 540 × 960 the ratio is 1.778. The margin allows for rounding to whole pixels: a preview of
  // 90 × 161 has 1.789 and passes, while 90 × 162 has 1.8 and fails.
  EXPECT_NEAR(double(preview.height) / preview.width, double(longer) / shorter, 0.02);
  // The halo surrounds a calendar cell; the knob fits its switch.
  EXPECT_GT(Picture(ArtNames::kCalendarHalo).width, Picture(ArtNames::kCalendarCell).width);
  EXPECT_LE(Picture(ArtNames::kSwitchKnob).height, Picture(ArtNames::kSwitchOn).height);
}

TEST_F(ArtCatalogueTest, CardsHaveRoundedCornersAndBackgroundsAreOpaque) {
  for (int i = 0; i < ArtGenerator::kBackCount; ++i) {
    SCOPED_TRACE(ArtNames::Back(i));
    const Bitmap& b = Picture(ArtNames::Back(i));
    // The outermost pixel must be less than half opaque, which leaves room for a smoothed edge,
    // while the middle of the card must be fully opaque.
    EXPECT_LT(b.At(0, 0) >> 24, 128u) << "corner should be cut";
    EXPECT_EQ(b.At(b.width / 2, b.height / 2) >> 24, 255u);
  }
  for (int set = 0; set < ArtGenerator::kFaceSetCount; ++set) {
    const Bitmap& b = Picture(ArtNames::FaceBlank(set));
    EXPECT_LT(b.At(b.width - 1, b.height - 1) >> 24, 128u);
    // Compares the middle pixel with itself after its alpha is set to 255, which holds only if the
    // alpha was 255 already. The colour is left open.
    EXPECT_EQ(b.At(b.width / 2, b.height / 2), 0xFFu << 24 | (b.At(b.width / 2, b.height / 2) & 0xFFFFFF));
  }
  for (int i = 0; i < ArtGenerator::kBackgroundCount; ++i) {
    for (bool portrait : {true, false}) {
      SCOPED_TRACE(ArtNames::Background(portrait, i));
      const Bitmap& b = Picture(ArtNames::Background(portrait, i));
      EXPECT_TRUE(std::all_of(b.pixels.begin(), b.pixels.end(), [](std::uint32_t p) { return (p >> 24) == 255; }));
    }
  }
}

TEST_F(ArtCatalogueTest, NineSlicesLieInsideTheirPictures) {
  int sliced = 0;
  for (const std::string& name : catalogue_->Names()) {
    SpriteRef s = catalogue_->Find(name);
    // One margin above zero is enough to count as a nine-slice, and then left and top must both be
    // set. Sprites without margins are skipped.
    const bool any = s->sliceLeft || s->sliceTop || s->sliceRight || s->sliceBottom;
    if (!any) continue;
    ++sliced;
    SCOPED_TRACE(name);
    EXPECT_GT(s->sliceLeft, 0);
    EXPECT_GT(s->sliceTop, 0);
    // The comparison is strict so that at least one column is left to stretch: margins of 10 and
    // 10 fail in a picture 20 wide and pass in one 21 wide.
    EXPECT_LT(s->sliceLeft + s->sliceRight, s->bitmap->width) << "no middle column to stretch";
    EXPECT_LT(s->sliceTop + s->sliceBottom, s->bitmap->height) << "no middle row to stretch";
  }
  // Buttons and panels stretch; so do the card's shadow and highlight.
  for (std::string_view name : {std::string_view("button/0"), std::string_view("button/2/pressed"),
                                ArtNames::kPanelWindow, ArtNames::kPanelMenu, ArtNames::kCardShadow}) {
    SCOPED_TRACE(std::string(name));
    EXPECT_GT(catalogue_->Find(name)->sliceLeft, 0);
  }
  // Without a lower bound the loop above would also pass if the generator stopped setting margins.
  EXPECT_GE(sliced, 15);
}

TEST_F(ArtCatalogueTest, SameSizeClassGivesSamePixels) {
  // Drawn again, this time all on the calling thread.
  const ArtCatalogue again = ArtGenerator::Generate(size_, ArtGenerator::kAll, false);
  // Has to hold before the loop, which looks up each name in the new catalogue and dereferences
  // the result unchecked.
  ASSERT_EQ(again.Names(), catalogue_->Names());
  for (const std::string& name : again.Names()) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Fingerprint(*again.Find(name)->bitmap), Fingerprint(Picture(name)));
  }
  // Pressed buttons differ from their normal form, and the colour indexes from one another.
  EXPECT_NE(Fingerprint(Picture("button/1")), Fingerprint(Picture("button/1/pressed")));
  EXPECT_NE(Fingerprint(Picture("button/0")), Fingerprint(Picture("button/2")));
}

TEST(ArtGenerator, FollowsTheSizeClassAndSurvivesBrokenOnes) {
  struct Case {
    const char* what;
    ArtSizeClass size;
    int cardWidth, cardHeight, screenShorter, screenLonger;
  };
  ArtSizeClass tablet = ArtSizeClass::ForScreen(1024, 768);
  ArtSizeClass custom = ArtSizeClass::ForScreen(600, 800);
  // Set by hand after ForScreen, so the case shows that the generator takes the card size from the
  // class and does not work it out from the screen again.
  custom.cardWidth = 90;
  custom.cardHeight = 130;
  ArtSizeClass broken;
  // Every measure is zero or negative here. The matching row expects usable art all the same:
  // cards of 24 × 24 and backgrounds of 64 × 64.
  broken.screenWidth = 0;
  broken.screenHeight = -5;
  broken.cardWidth = 0;
  broken.cardHeight = 0;
  broken.uiScale = 0;
  const Case cases[] = {
      {"landscape tablet", tablet, tablet.cardWidth, tablet.cardHeight, 768, 1024},
      {"cards the layout chose", custom, 90, 130, 600, 800},
      {"zero and negative sizes", broken, 24, 24, 64, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ArtCatalogue art =
        ArtGenerator::Generate(c.size, ArtGenerator::kBacks | ArtGenerator::kBackgrounds | ArtGenerator::kIcons);
    const SpriteRef back = art.Find(ArtNames::Back(0));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->bitmap->width, c.cardWidth);
    EXPECT_EQ(back->bitmap->height, c.cardHeight);
    const SpriteRef portrait = art.Find(ArtNames::Background(true, 0));
    ASSERT_TRUE(portrait);
    // The portrait background is as wide as the shorter side even for the landscape tablet: 1024 ×
    // 768 gives a picture 768 wide and 1024 high.
    EXPECT_EQ(portrait->bitmap->width, c.screenShorter);
    EXPECT_EQ(portrait->bitmap->height, c.screenLonger);
    EXPECT_TRUE(art.Find(ArtNames::kIconUndo));
    // Generate was given a mask without faces, so the lookup must come back empty.
    EXPECT_FALSE(art.Find(ArtNames::FaceBlank(0))) << "faces were not asked for";
  }
}

TEST(ArtSizeClass, PhoneCardsAreAtLeast48DpWide) {
  struct Case {
    int width, height;
    float dpi;
  };
  // Phones in portrait: 360 × 640 dp at 1×, 2×, 3× and a 20:9 one at 2.75×.
  const Case cases[] = {{360, 640, 160}, {720, 1280, 320}, {1080, 1920, 480}, {1080, 2400, 440}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " at " << c.dpi << " dpi");
    const ArtSizeClass s = ArtSizeClass::ForScreen(c.width, c.height, c.dpi);
    // Card widths are in pixels, so they are divided by the density first: at 480 dpi a dp is 3
    // pixels, and 48 dp means a card at least 144 pixels wide.
    EXPECT_GE(s.cardWidth / s.PixelsPerDp(), 48.0f);
    // The margin covers rounding to whole pixels: a card 144 wide may be 199 to 204 high.
    EXPECT_NEAR(double(s.cardHeight) / s.cardWidth, 1.4, 0.02);
  }
}

}  // namespace
}  // namespace solitaire
