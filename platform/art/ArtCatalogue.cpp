#include "platform/art/ArtCatalogue.h"

#include <algorithm>
#include <memory>

namespace platform {

void ArtCatalogue::Add(std::string name, Bitmap bitmap, NineSlice slices) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->bitmap = std::make_shared<const Bitmap>(std::move(bitmap));
  sprite->sliceLeft = slices.left;
  sprite->sliceTop = slices.top;
  sprite->sliceRight = slices.right;
  sprite->sliceBottom = slices.bottom;
  sprites_[std::move(name)] = std::move(sprite);
}

SpriteRef ArtCatalogue::Find(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second;
}

std::vector<std::string> ArtCatalogue::Names() const {
  std::vector<std::string> names;
  names.reserve(sprites_.size());
  for (const auto& [name, sprite] : sprites_) names.push_back(name);
  return names;
}

void ArtCatalogue::Merge(ArtCatalogue&& other) {
  for (auto& [name, sprite] : other.sprites_) sprites_[name] = std::move(sprite);
  other.sprites_.clear();
  for (std::size_t i = 0; i < other.faceSets_.size(); ++i) {
    if (!other.faceSets_[i].blankCard.empty()) SetFaceSet(int(i), std::move(other.faceSets_[i]));
  }
  other.faceSets_.clear();
  backCount_ = std::max(backCount_, other.backCount_);
  backgroundCount_ = std::max(backgroundCount_, other.backgroundCount_);
}

void ArtCatalogue::SetFaceSet(int index, CardFaceSet set) {
  if (index < 0) return;
  if (faceSets_.size() <= std::size_t(index)) faceSets_.resize(std::size_t(index) + 1);
  faceSets_[std::size_t(index)] = std::move(set);
}

}  // namespace platform
