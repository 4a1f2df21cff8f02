#include "view/CardImage.h"

#include <map>
#include <memory>
#include <tuple>

#include "art/FaceComposer.h"
#include "platform/app/App.h"
#include "platform/ui/Image.h"
#include "settings/GameSettings.h"
#include "settings/ImageSettings.h"

namespace solitaire {
namespace {

// The faces made so far in this app, by face set, suit and rank.
struct FaceCache {
  std::map<std::tuple<int, int, int>, platform::SpriteRef> faces;
};

FaceCache& Cache(platform::App& app) {
  if (auto* cache = app.Instances().Find<FaceCache>()) return *cache;
  return app.Instances().Emplace<FaceCache>();
}

}  // namespace

void CardImage::Awake() { image = GetNode().GetComponent<platform::Image>(); }

void CardImage::ForgetFaces() {
  if (platform::App* app = platform::App::Current()) Cache(*app).faces.clear();
}

void CardImage::SetCard(int suit, int rank) {
  if (!image) image = GetNode().GetComponent<platform::Image>();
  if (rank < 0 || !image) return;
  platform::App& app = GetApp();
  if (!app.GetResources().Has<ImageSettings>(ImageSettings::RESOURCE_NAME)) return;
  int set = GameSettings::Instance(app).visualCardFacesSet;
  auto key = std::make_tuple(set, suit, rank);
  FaceCache& cache = Cache(app);
  auto found = cache.faces.find(key);
  if (found == cache.faces.end()) {
    const ImageSettings& images = ImageSettings::Instance(app);
    platform::SpriteRef sprite;
    if (images.art) {
      // A derived picture: when the art is drawn again for another screen size, the catalogue
      // composes this face again into the same sprite, so every card showing it follows.
      sprite =
          images.art->Derive("card/" + std::to_string(set) + "/" + std::to_string(suit) + "/" + std::to_string(rank),
                             [set, suit, rank](const platform::ArtCatalogue& art) {
                               return solitaire::FaceComposer::Compose(art, set, suit, rank);
                             });
    }
    found = cache.faces.emplace(key, sprite).first;
  }
  if (found->second) image->SetSprite(found->second);
}

}  // namespace solitaire
