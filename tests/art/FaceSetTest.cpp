// The face sets' data against their pictures: every index in range, every named picture present and
// drawn at the size of the place it goes, all 52 faces composable and distinct, suit colours right,
// ranks big enough to read on a phone.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "art/ArtGenerator.h"
#include "art/ArtNames.h"
#include "art/FaceComposer.h"
#include "tests/art/ArtTestSupport.h"

namespace solitaire {
namespace {

using namespace platform;

using test::Fingerprint;

class FaceSetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    catalogue_ =
        std::make_unique<ArtCatalogue>(ArtGenerator::Generate(ArtSizeClass::ForScreen(540, 960), ArtGenerator::kFaces));
  }
  static void TearDownTestSuite() { catalogue_.reset(); }

  // The picture of that name at exactly w × h.
  static void ExpectPicture(const std::string& name, int w, int h) {
    SCOPED_TRACE(name);
    SpriteRef s = catalogue_->Find(name);
    ASSERT_TRUE(s && s->bitmap) << "missing";
    EXPECT_EQ(s->bitmap->width, w);
    EXPECT_EQ(s->bitmap->height, h);
  }

  static bool Inside(const ArtRect& r, const CardFaceSet& g) {
    return r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.x + r.width <= g.cardWidth &&
           r.y + r.height <= g.cardHeight;
  }

  static inline std::unique_ptr<ArtCatalogue> catalogue_;
};

TEST_F(FaceSetTest, DefaultSetExistsAmongAtLeastTwo) {
  ASSERT_GE(catalogue_->FaceSets().size(), 2u);
  ASSERT_LT(std::size_t(ArtGenerator::kDefaultFaceSet), catalogue_->FaceSets().size());
  std::set<std::string> names;
  for (const CardFaceSet& g : catalogue_->FaceSets()) names.insert(g.nameGroup);
  EXPECT_EQ(names.size(), catalogue_->FaceSets().size()) << "each set needs its own name in the picker";
  EXPECT_FALSE(names.count(""));
}

TEST_F(FaceSetTest, DataIsConsistentWithItsPictures) {
  for (std::size_t s = 0; s < catalogue_->FaceSets().size(); ++s) {
    SCOPED_TRACE("face set " + std::to_string(s));
    const CardFaceSet& g = catalogue_->FaceSets()[s];
    EXPECT_EQ(g.cardWidth, catalogue_->Size().cardWidth);
    EXPECT_EQ(g.cardHeight, catalogue_->Size().cardHeight);
    ExpectPicture(g.blankCard, g.cardWidth, g.cardHeight);
    EXPECT_TRUE(catalogue_->Has(g.preview));
    EXPECT_TRUE(Inside(g.rankRect, g));
    EXPECT_TRUE(Inside(g.iconRect, g));
    EXPECT_TRUE(Inside(g.courtRect, g));
    for (int suit = 0; suit < 4; ++suit) {
      const ArtRect large = g.LargeSignRect(suit);
      EXPECT_TRUE(Inside(large, g)) << "suit " << suit << " insets leave no room";
      ExpectPicture(g.suitLarge[suit], large.width, large.height);
      ExpectPicture(g.suitSmall[suit], g.iconRect.width, g.iconRect.height);
    }
    if (g.useImageTextNumber) {
      for (int rank = 0; rank < 13; ++rank) {
        ExpectPicture(g.numbersRed[rank], g.rankRect.width, g.rankRect.height);
        ExpectPicture(g.numbersBlack[rank], g.rankRect.width, g.rankRect.height);
      }
    } else {
      EXPECT_FALSE(g.font.empty());
      EXPECT_GT(g.fontSize, 0);
    }
    for (int rank : g.cardsRankHasIcon) {
      EXPECT_TRUE(rank >= 10 && rank <= 12) << "court rank " << rank << " has no jack, queen or king picture";
      for (int suit = 0; suit < 4 && rank >= 10 && rank <= 12; ++suit) {
        ExpectPicture(g.courtPictures[suit][rank - 10], g.courtRect.width, g.courtRect.height);
      }
    }
    for (int rank : g.cardsRankHasPips) {
      EXPECT_TRUE(rank >= 0 && rank <= 12);
      EXPECT_FALSE(g.HasIcon(rank)) << "rank " << rank << " is both a court and a pip card";
      for (int suit = 0; suit < 4 && rank >= 0 && rank <= 12; ++suit) {
        ExpectPicture(g.pipPictures[suit][rank], g.cardWidth, g.cardHeight);
      }
    }
    for (const Color* c : {&g.colorRed, &g.colorBlack}) {
      EXPECT_TRUE(c->r >= 0 && c->r <= 1 && c->g >= 0 && c->g <= 1 && c->b >= 0 && c->b <= 1 && c->a > 0);
    }
  }
}

TEST_F(FaceSetTest, All52FacesComposeAndDiffer) {
  for (std::size_t s = 0; s < catalogue_->FaceSets().size(); ++s) {
    SCOPED_TRACE("face set " + std::to_string(s));
    const CardFaceSet& g = catalogue_->FaceSets()[s];
    std::set<std::uint64_t> seen;
    for (int suit = 0; suit < 4; ++suit) {
      for (int rank = 0; rank < 13; ++rank) {
        SCOPED_TRACE(::testing::Message() << "suit " << suit << " rank " << rank);
        const Bitmap face = FaceComposer::Compose(*catalogue_, int(s), suit, rank);
        ASSERT_FALSE(face.Empty());
        EXPECT_EQ(face.width, g.cardWidth);
        EXPECT_EQ(face.height, g.cardHeight);
        seen.insert(Fingerprint(face));
        // Red suits show red ink; black number cards none (black courts may wear red).
        int red = 0;
        for (std::uint32_t p : face.pixels) {
          const int r = int(p >> 16 & 0xff), gr = int(p >> 8 & 0xff), b = int(p & 0xff);
          red += (p >> 24) > 200 && r > gr + 90 && r > b + 60;
        }
        if (suit < 2) {
          EXPECT_GT(red, face.width * face.height / 100);
        } else if (rank < 10) {
          EXPECT_LT(red, face.width * face.height / 200);
        }
      }
    }
    EXPECT_EQ(seen.size(), 52u) << "two faces look the same";
  }
}

TEST_F(FaceSetTest, ComposerRefusesWhatIsNotThere) {
  struct Case {
    int set, suit, rank;
  };
  const Case cases[] = {{-1, 0, 0}, {int(catalogue_->FaceSets().size()), 0, 0}, {1, -1, 0}, {1, 4, 0}, {1, 0, -1},
                        {1, 0, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "set " << c.set << " suit " << c.suit << " rank " << c.rank);
    EXPECT_TRUE(FaceComposer::Compose(*catalogue_, c.set, c.suit, c.rank).Empty());
  }
  // Face-set data without its pictures composes nothing rather than a half-drawn card.
  ArtCatalogue dataOnly;
  dataOnly.SetFaceSet(0, catalogue_->FaceSets()[0]);
  EXPECT_TRUE(FaceComposer::Compose(dataOnly, 0, 1, 5).Empty());
}

TEST_F(FaceSetTest, TintedCourtsTakeTheSuitColour) {
  for (std::size_t s = 0; s < catalogue_->FaceSets().size(); ++s) {
    const CardFaceSet& g = catalogue_->FaceSets()[s];
    if (!g.useIconColor) continue;
    SCOPED_TRACE("face set " + std::to_string(s));
    const Bitmap& court = *catalogue_->Find(g.courtPictures[1][2])->bitmap;
    const Bitmap tinted = FaceComposer::Tint(court, g.colorRed);
    ASSERT_EQ(tinted.pixels.size(), court.pixels.size());
    for (std::size_t i = 0; i < court.pixels.size(); ++i) {
      if ((court.pixels[i] >> 24) != 255 || (court.pixels[i] & 0xFFFFFF) != 0xFFFFFF) continue;
      // A white pixel becomes exactly the tint colour.
      const std::uint32_t p = tinted.pixels[i];
      EXPECT_NEAR(int(p >> 16 & 0xff), int(g.colorRed.r * 255), 1);
      EXPECT_NEAR(int(p >> 8 & 0xff), int(g.colorRed.g * 255), 1);
      EXPECT_NEAR(int(p & 0xff), int(g.colorRed.b * 255), 1);
      return;
    }
    ADD_FAILURE() << "a tinted court picture should be drawn in white";
  }
}

TEST(FaceSetReadability, RanksAreAsTallAs12DpTextOnAPhone) {
  // A 1080 × 1920 phone at 480 dpi: cards 48 dp wide. DejaVu's capitals are 0.73 em tall, so letters of
  // 12 dp text stand 8.75 dp; the ranks' ink fills their rectangle's height.
  const ArtSizeClass phone = ArtSizeClass::ForScreen(1080, 1920, 480);
  const ArtCatalogue art = ArtGenerator::Generate(phone, ArtGenerator::kFaces);
  for (std::size_t s = 0; s < art.FaceSets().size(); ++s) {
    SCOPED_TRACE("face set " + std::to_string(s));
    const CardFaceSet& g = art.FaceSets()[s];
    EXPECT_GE(g.rankRect.height / phone.PixelsPerDp(), 12 * 0.73);
  }
}

}  // namespace
}  // namespace solitaire
