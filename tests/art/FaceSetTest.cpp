// The face sets' data against their pictures: every index in range, every named picture present and
// drawn at the size of the place it goes, all 52 faces composable and distinct, suit colours right,
// ranks big enough to read on a phone.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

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

// A face set that tints its courts (none of ours does now: both draw them in their own colours).
TEST_F(FaceSetTest, TintedCourtsTakeTheSuitColour) {
  for (std::size_t s = 0; s < catalogue_->FaceSets().size(); ++s) {
    const CardFaceSet& g = catalogue_->FaceSets()[s];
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
  }
  ADD_FAILURE() << "no court picture holds white to tint";
}

// The screens the art is drawn for: phones both ways up, a small phone, a tablet and a desktop window.
struct SizeCase {
  const char* name;
  int width, height;
  float dpi;
};
constexpr SizeCase kSizes[] = {
    {"phone portrait", 1080, 1920, 480}, {"phone landscape", 1920, 1080, 480}, {"small phone", 720, 1280, 320},
    {"tablet", 2048, 1536, 320},         {"desktop window", 540, 960, 160},
};

// How many rows of the picture hold ink (alpha over half), from the first to the last.
int InkHeight(const Bitmap& b) {
  int top = -1, bottom = -1;
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x)
      if ((b.pixels[std::size_t(y) * b.width + x] >> 24) > 128) {
        if (top < 0) top = y;
        bottom = y;
        break;
      }
  return top < 0 ? 0 : bottom - top + 1;
}

// Every rank's ink, "10" included, at every size class: at least 15 % of the card's height, and at
// least the height of 12 dp text's capitals (DejaVu's capitals are 0.73 em, so 8.75 dp). On a phone
// in landscape the table draws cards 167 px tall; the 13.4 % index they had gave 22 px ranks there,
// too small to read at a glance, and 15 % (25 px) is what the corner beside the court frame and
// above the first pips holds with the suit sign under the rank.
TEST(FaceSetReadability, RanksFillTheCornerAtEverySizeClass) {
  for (const SizeCase& size : kSizes) {
    SCOPED_TRACE(size.name);
    const ArtSizeClass sizeClass = ArtSizeClass::ForScreen(size.width, size.height, size.dpi);
    const ArtCatalogue art = ArtGenerator::Generate(sizeClass, ArtGenerator::kFaces);
    for (std::size_t s = 0; s < art.FaceSets().size(); ++s) {
      SCOPED_TRACE("face set " + std::to_string(s));
      const CardFaceSet& g = art.FaceSets()[s];
      ASSERT_TRUE(g.useImageTextNumber);
      for (int rank = 0; rank < 13; ++rank) {
        SCOPED_TRACE("rank " + CardFaceSet::RankText(rank));
        const int ink = InkHeight(*art.Find(g.numbersBlack[rank])->bitmap);
        EXPECT_GE(ink, 0.15 * g.cardHeight);
        EXPECT_GE(ink / sizeClass.PixelsPerDp(), 12 * 0.73);
      }
    }
  }
}

// Where a court picture is drawn on (neither its paper nor the card showing through): the figure's
// outline with its props, whatever its colours.
std::vector<bool> Silhouette(const Bitmap& b) {
  std::vector<bool> mask(b.pixels.size());
  for (std::size_t i = 0; i < b.pixels.size(); ++i) {
    const std::uint32_t p = b.pixels[i];
    const int r = int(p >> 16 & 0xff), g = int(p >> 8 & 0xff), bl = int(p & 0xff);
    mask[i] = (p >> 24) > 128 && !(r > 235 && g > 235 && bl > 215);
  }
  return mask;
}

// The share of a picture's pixels that the same picture turned half a turn repeats (each channel
// within 40 of 255): 1 for a perfectly double-ended picture.
double HalfTurnMatch(const Bitmap& b) {
  std::size_t same = 0;
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x) {
      const std::uint32_t p = b.At(x, y), q = b.At(b.width - 1 - x, b.height - 1 - y);
      bool near = true;
      for (int shift = 0; shift < 32; shift += 8)
        near = near && std::abs(int(p >> shift & 0xff) - int(q >> shift & 0xff)) <= 40;
      same += near;
    }
  return double(same) / double(b.pixels.size());
}

// Every court card of every face set is drawn at every size class, fills its place, is double-ended
// (the picture turned half a turn is the same figure, the corner index of the classic set's aside),
// and each suit's jack, queen and king is a figure of its own: its drawing differs from the other
// suits' in more than its colours.
TEST(FaceSetCourts, EveryCourtIsDrawnAtEverySizeClassAndEachSuitHasItsOwnFigures) {
  for (const SizeCase& size : kSizes) {
    SCOPED_TRACE(size.name);
    const ArtCatalogue art =
        ArtGenerator::Generate(ArtSizeClass::ForScreen(size.width, size.height, size.dpi), ArtGenerator::kFaces);
    for (std::size_t s = 0; s < art.FaceSets().size(); ++s) {
      SCOPED_TRACE("face set " + std::to_string(s));
      const CardFaceSet& g = art.FaceSets()[s];
      for (int court = 0; court < 3; ++court) {
        std::vector<std::vector<bool>> drawings;
        for (int suit = 0; suit < 4; ++suit) {
          SCOPED_TRACE(::testing::Message() << "suit " << suit << " court " << court);
          SpriteRef picture = art.Find(g.courtPictures[suit][court]);
          ASSERT_TRUE(picture && picture->bitmap && !picture->bitmap->Empty());
          const Bitmap& b = *picture->bitmap;
          EXPECT_GT(test::OpaquePixels(b), b.width * b.height / 10) << "the figure leaves its place empty";
          EXPECT_FALSE(FaceComposer::Compose(art, int(s), suit, 10 + court).Empty());
          EXPECT_GE(HalfTurnMatch(b), 0.9) << "not double-ended";
          drawings.push_back(Silhouette(b));
        }
        // The classic figures: no two suits share one drawing (one figure recoloured per suit
        // differs only where the suit signs are, under 0.9 % of the picture).
        if (g.useIconColor) continue;
        for (int a = 0; a < 4; ++a)
          for (int b = a + 1; b < 4; ++b) {
            std::size_t differ = 0;
            for (std::size_t i = 0; i < drawings[a].size(); ++i) differ += drawings[a][i] != drawings[b][i];
            EXPECT_GT(double(differ) / drawings[a].size(), 0.011)
                << "court " << court << ": suits " << a << " and " << b << " share one figure";
          }
      }
    }
  }
}

}  // namespace
}  // namespace solitaire
