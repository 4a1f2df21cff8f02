// Art drawn again for another size class and taken into a shared catalogue in place: only the parts
// whose pictures differ are drawn, the result is the art a fresh start at that size would have, and
// the sprite objects handed out (and the pictures derived from them) stay the same objects.
#include <gtest/gtest.h>

#include <string>

#include "art/ArtGenerator.h"
#include "art/ArtNames.h"
#include "art/FaceComposer.h"
#include "platform/art/ArtCatalogue.h"
#include "tests/art/ArtTestSupport.h"

namespace solitaire {
namespace {

using namespace platform;

using test::Fingerprint;

// One step from a size class to another. The parts are a mask of ArtGenerator flags, and 0 means
// that the pictures already drawn still fit.
struct ClassChange {
  const char* what;
  ArtSizeClass from, to;
  unsigned parts;  // what must be drawn again
};

TEST(ArtRefresh, DrawingTheChangedPartsGivesTheArtOfTheNewSizeClass) {
  const ClassChange cases[] = {
      {"a rotation", ArtSizeClass::ForScreen(270, 480), ArtSizeClass::ForScreen(480, 270), 0},
      {"a denser screen of the same pixels", ArtSizeClass::ForScreen(270, 480, 160),
       ArtSizeClass::ForScreen(270, 480, 320), 0},
      {"a landscape window made wider", ArtSizeClass::ForScreen(480, 270), ArtSizeClass::ForScreen(560, 270),
       ArtGenerator::kBackgrounds},
      {"a larger phone", ArtSizeClass::ForScreen(270, 480), ArtSizeClass::ForScreen(360, 640), ArtGenerator::kAll},
  };
  for (const ClassChange& c : cases) {
    SCOPED_TRACE(c.what);
    // Backgrounds are drawn for both orientations from the shorter and longer side, so swapping
    // 270 and 480 changes nothing. Widening 480 to 560 changes only the longer side and with it
    // the backgrounds, as the cards keep their size.
    EXPECT_EQ(ArtGenerator::PartsChanged(c.from, c.to), c.parts);
    const ArtCatalogue shared = ArtGenerator::Generate(c.from);
    shared.Refresh(ArtGenerator::Generate(c.to, ArtGenerator::PartsChanged(c.from, c.to)));
    const ArtCatalogue fresh = ArtGenerator::Generate(c.to);
    // The size class must be taken over even when the mask is 0 and the refresh brings no
    // pictures.
    EXPECT_EQ(shared.Size(), fresh.Size());
    ASSERT_EQ(shared.Names(), fresh.Names());
    for (const std::string& name : fresh.Names()) {
      const SpriteRef want = fresh.Find(name), got = shared.Find(name);
      ASSERT_TRUE(got && got->bitmap) << name;
      EXPECT_EQ(Fingerprint(*got->bitmap), Fingerprint(*want->bitmap)) << name;
      EXPECT_EQ(got->sliceLeft, want->sliceLeft) << name;
      EXPECT_EQ(got->sliceBottom, want->sliceBottom) << name;
    }
    // The face-set data holds measures in pixels, so it has to follow the new card size along with
    // the pictures.
    ASSERT_EQ(shared.FaceSets().size(), fresh.FaceSets().size());
    for (std::size_t i = 0; i < fresh.FaceSets().size(); ++i) {
      EXPECT_EQ(shared.FaceSets()[i].cardWidth, fresh.FaceSets()[i].cardWidth);
      EXPECT_EQ(shared.FaceSets()[i].rankRect, fresh.FaceSets()[i].rankRect);
    }
  }
}

TEST(ArtRefresh, KeepsTheSpriteObjectsAndMakesHeldDerivedPicturesAgain) {
  // Backgrounds are left out on purpose: the unrelated picture below looks for one and must not
  // find it.
  const unsigned parts = ArtGenerator::kFaces | ArtGenerator::kBacks;
  const ArtCatalogue art = ArtGenerator::Generate(ArtSizeClass::ForScreen(270, 480), parts);
  const SpriteRef back = art.Find(ArtNames::Back(0));
  ASSERT_TRUE(back);
  // Taken before the refresh, to show afterwards that the sprite stayed while its bitmap was
  // replaced.
  const auto oldBack = back->bitmap;
  int heldMade = 0, droppedMade = 0;
  const SpriteRef face = art.Derive("face", [&](const ArtCatalogue& a) {
    ++heldMade;
    return FaceComposer::Compose(a, 1, 2, 11);
  });
  SpriteRef dropped = art.Derive("dropped", [&](const ArtCatalogue& a) {
    ++droppedMade;
    return FaceComposer::Compose(a, 1, 0, 0);
  });
  int unrelatedMade = 0;
  const SpriteRef unrelated = art.Derive("unrelated", [&](const ArtCatalogue& a) {
    ++unrelatedMade;
    return a.Find(ArtNames::Background(true, 0)) ? Bitmap(2, 2, 0xFF000000u) : Bitmap(2, 2, 0xFFFFFFFFu);
  });
  ASSERT_TRUE(face && dropped && unrelated);
  // Gives up the test's only handle to this picture, while face and unrelated stay held through
  // the refresh.
  dropped.reset();
  // A maker that returns an empty bitmap yields a null handle, not a sprite without a picture.
  EXPECT_EQ(art.Derive("nothing", [](const ArtCatalogue&) { return Bitmap(); }), nullptr);

  const ArtSizeClass larger = ArtSizeClass::ForScreen(540, 960);
  art.Refresh(ArtGenerator::Generate(larger, parts));

  EXPECT_EQ(art.Generation(), 1u);
  EXPECT_EQ(art.Find(ArtNames::Back(0)), back) << "the same sprite object";
  EXPECT_NE(back->bitmap, oldBack);
  EXPECT_EQ(back->bitmap->width, larger.cardWidth);
  EXPECT_EQ(back->bitmap->height, larger.cardHeight);
  // Made once by Derive and once more by Refresh, without the test asking again.
  EXPECT_EQ(heldMade, 2);
  EXPECT_EQ(droppedMade, 1) << "a derived picture nobody holds is not made again";
  EXPECT_EQ(unrelatedMade, 1) << "nor one that read nothing the refresh replaced";
  EXPECT_EQ(face->bitmap->width, larger.cardWidth);
  // The handle obtained before the refresh must show the same face as one composed now from the
  // refreshed art, so the maker has to run after the new pictures are in place.
  EXPECT_EQ(Fingerprint(*face->bitmap), Fingerprint(FaceComposer::Compose(art, 1, 2, 11)));
}

}  // namespace
}  // namespace solitaire
