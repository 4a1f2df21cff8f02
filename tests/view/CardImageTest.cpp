// Card faces are composed once per face and shared by the cards showing it; when the art is drawn
// again for another screen size, the shared face is composed again into the same sprite, so every
// card on the table shows the face at the new size without being set again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "art/ArtGenerator.h"
#include "art/FaceComposer.h"
#include "platform/app/App.h"
#include "platform/ui/Image.h"
#include "settings/GameSettings.h"
#include "settings/ImageSettings.h"
#include "view/CardImage.h"

namespace solitaire {
namespace {

using platform::ArtCatalogue;
using platform::ArtSizeClass;
using solitaire::ArtGenerator;

TEST(CardImage, SharedFacesAreComposedAgainWhenTheArtIsRedrawn) {
  platform::App app;
  const auto art = std::make_shared<const ArtCatalogue>(
      ArtGenerator::Generate(ArtSizeClass::ForScreen(270, 480), ArtGenerator::kFaces));
  app.GetResources().Register<ImageSettings>(std::string(ImageSettings::RESOURCE_NAME),
                                             std::make_shared<const ImageSettings>(ImageSettings::FromCatalogue(art)));
  app.Instances().Adopt(std::make_shared<GameSettings>(), /*keepAcrossScenes=*/true);
  const int set = GameSettings::Instance(app).visualCardFacesSet;

  auto makeCard = [&](const char* name, int suit, int rank) {
    platform::Node* node = app.GetWorld().CreateNode(name);
    auto* image = node->AddComponent<platform::Image>();
    node->AddComponent<CardImage>()->SetCard(suit, rank);
    return image;
  };
  platform::Image* queen = makeCard("Queen", 2, 11);
  platform::Image* sameQueen = makeCard("SameQueen", 2, 11);
  platform::Image* ace = makeCard("Ace", 1, 0);
  const platform::SpriteRef queenFace = queen->GetSprite(), aceFace = ace->GetSprite();
  ASSERT_TRUE(queenFace && aceFace);
  EXPECT_EQ(sameQueen->GetSprite(), queenFace) << "one face shared by the cards showing it";
  EXPECT_EQ(queenFace->bitmap->width, art->Size().cardWidth);

  const ArtSizeClass larger = ArtSizeClass::ForScreen(540, 960);
  art->Refresh(ArtGenerator::Generate(larger, ArtGenerator::kFaces));

  for (const auto& [image, suit, rank] : {std::tuple{queen, 2, 11}, {sameQueen, 2, 11}, {ace, 1, 0}}) {
    SCOPED_TRACE(image->GetNode().Name());
    ASSERT_EQ(image->GetSprite(), rank == 0 ? aceFace : queenFace) << "the card keeps its sprite";
    const platform::Bitmap& shown = *image->GetSprite()->bitmap;
    const platform::Bitmap want = solitaire::FaceComposer::Compose(*art, set, suit, rank);
    EXPECT_EQ(shown.width, larger.cardWidth);
    EXPECT_EQ(shown.height, larger.cardHeight);
    EXPECT_TRUE(shown.pixels == want.pixels) << "composed from the new pictures";
  }
}

}  // namespace
}  // namespace solitaire
