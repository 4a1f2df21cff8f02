#include "platform/art/ArtCatalogue.h"

#include <algorithm>
#include <memory>

#include "platform/core/Log.h"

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
  if (reads_) reads_->names.emplace_back(name);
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

void ArtCatalogue::SetFaceSet(int index, CardFaceSet set) { SetFaceSetOf(index, std::move(set)); }

void ArtCatalogue::SetFaceSetOf(int index, CardFaceSet set) const {
  if (index < 0) return;
  if (faceSets_.size() <= std::size_t(index)) faceSets_.resize(std::size_t(index) + 1);
  faceSets_[std::size_t(index)] = std::move(set);
}

void ArtCatalogue::Refresh(ArtCatalogue&& fresh) const {
  const bool pictures = !fresh.sprites_.empty();
  bool faceSetsChanged = false;
  for (const CardFaceSet& set : fresh.faceSets_) faceSetsChanged = faceSetsChanged || !set.blankCard.empty();
  // A derived picture is made again when anything it read is replaced.
  auto stale = [&](const Reads& reads) {
    if (reads.faceSets && faceSetsChanged) return true;
    for (const std::string& name : reads.names)
      if (fresh.sprites_.find(name) != fresh.sprites_.end()) return true;
    return false;
  };
  std::vector<Derived*> remake;
  std::erase_if(derived_, [](const Derived& d) { return d.sprite.expired(); });
  for (Derived& d : derived_)
    if (stale(d.reads)) remake.push_back(&d);

  for (auto& [name, sprite] : fresh.sprites_) {
    auto it = sprites_.find(name);
    if (it == sprites_.end())
      sprites_.emplace(name, std::move(sprite));
    else
      *it->second = std::move(*sprite);  // the same object, new pixels: holders stay valid
  }
  fresh.sprites_.clear();
  for (std::size_t i = 0; i < fresh.faceSets_.size(); ++i) {
    if (!fresh.faceSets_[i].blankCard.empty()) SetFaceSetOf(int(i), std::move(fresh.faceSets_[i]));
  }
  fresh.faceSets_.clear();
  size_ = fresh.size_;
  backCount_ = std::max(backCount_, fresh.backCount_);
  backgroundCount_ = std::max(backgroundCount_, fresh.backgroundCount_);
  if (!pictures) return;
  ++generation_;
  for (Derived* d : remake) {
    const std::shared_ptr<Sprite> sprite = d->sprite.lock();
    if (!sprite) continue;
    Reads reads;
    Bitmap made = Make(d->make, reads);
    if (made.Empty()) {
      // Better the old drawing at the wrong size than a hole in the table.
      Log::Warning("Art: cannot make '" + sprite->name + "' again; it keeps its old picture");
      continue;
    }
    sprite->bitmap = std::make_shared<const Bitmap>(std::move(made));
    d->reads = std::move(reads);
  }
}

Bitmap ArtCatalogue::Make(const std::function<Bitmap(const ArtCatalogue&)>& make, Reads& reads) const {
  reads_ = &reads;
  struct Done {
    Reads*& slot;
    ~Done() { slot = nullptr; }
  } done{reads_};
  return make(*this);
}

SpriteRef ArtCatalogue::Derive(std::string name, std::function<Bitmap(const ArtCatalogue&)> make) const {
  if (!make) return nullptr;
  Reads reads;
  Bitmap made = Make(make, reads);
  if (made.Empty()) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->bitmap = std::make_shared<const Bitmap>(std::move(made));
  std::erase_if(derived_, [](const Derived& d) { return d.sprite.expired(); });
  derived_.push_back(Derived{sprite, std::move(make), std::move(reads)});
  return sprite;
}

}  // namespace platform
