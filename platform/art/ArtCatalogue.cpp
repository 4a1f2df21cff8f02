/*
 * Stores named sprites whose pixels may be painted at once, on first Find, or derived from other
 * pictures. Sprites are shared objects, so Refresh puts new pixels into the existing object and
 * holders see them without another lookup. While a derived picture is made, Find records each name
 * it reads; Refresh uses those records to decide which derived pictures to make again. Pixels that
 * can be painted again, or that only served as a source, are released when the catalogue alone
 * holds the sprite. The draw mutex covers the lazy painting and the swapping of pixels.
 */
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

// Only the name, slices and painter are stored; the bitmap stays null, which Find takes as the
// sign to paint. An empty painter adds nothing.
void ArtCatalogue::AddLater(std::string name, std::function<Bitmap()> draw, NineSlice slices) {
  if (!draw) return;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->sliceLeft = slices.left;
  sprite->sliceTop = slices.top;
  sprite->sliceRight = slices.right;
  sprite->sliceBottom = slices.bottom;
  sprite->repaint = draw;
  drawers_[name] = std::move(draw);
  sprites_[std::move(name)] = std::move(sprite);
}

void ArtCatalogue::AddRepaintable(std::string name, std::function<Bitmap()> paint, NineSlice slices) {
  if (!paint) return;
  // Painted at once, and not entered among the drawers, so Refresh does not drop its pixels as it
  // does for pictures added later.
  Add(name, paint(), slices);
  sprites_[name]->repaint = std::move(paint);
}

// Find calls this with the draw mutex held, so two threads cannot paint the same sprite through it
// together.
void ArtCatalogue::DrawPending(const std::string& name, Sprite& sprite) const {
  auto it = drawers_.find(name);
  // A copy of this catalogue may have drawn it already (copies share the sprites).
  if (it != drawers_.end() && !sprite.bitmap) sprite.bitmap = std::make_shared<const Bitmap>(it->second());
}

SpriteRef ArtCatalogue::Find(std::string_view name) const {
  // Recorded even when the name is missing, so a derived picture is made again if a refresh brings
  // that name later.
  if (reads_) reads_->names.emplace_back(name);
  auto it = sprites_.find(name);
  if (it == sprites_.end()) return nullptr;
  std::lock_guard lock(*drawMutex_);
  if (!it->second->bitmap) DrawPending(it->first, *it->second);
  return it->second;
}

// Unlike Find, this neither paints the picture nor records a read.
bool ArtCatalogue::Drawn(std::string_view name) const {
  auto it = sprites_.find(name);
  if (it == sprites_.end()) return false;
  std::lock_guard lock(*drawMutex_);
  return it->second->bitmap != nullptr;
}

std::vector<std::string> ArtCatalogue::Names() const {
  std::vector<std::string> names;
  names.reserve(sprites_.size());
  for (const auto& [name, sprite] : sprites_) names.push_back(name);
  return names;
}

void ArtCatalogue::Merge(ArtCatalogue&& other) {
  for (auto& [name, sprite] : other.sprites_) {
    auto draw = other.drawers_.find(name);
    // The incoming picture wins, so the painter has to follow it: an old painter left under this
    // name would belong to the replaced picture.
    if (draw != other.drawers_.end())
      drawers_[name] = std::move(draw->second);
    else
      drawers_.erase(name);
    sprites_[name] = std::move(sprite);
  }
  other.sprites_.clear();
  other.drawers_.clear();
  for (std::size_t i = 0; i < other.faceSets_.size(); ++i) {
    // A set with an empty blankCard counts as not supplied and leaves the existing set at that
    // index alone.
    if (!other.faceSets_[i].blankCard.empty()) SetFaceSet(int(i), std::move(other.faceSets_[i]));
  }
  other.faceSets_.clear();
  // The larger count is kept: 3 here and 5 there give 5, while 5 and 3 stay 5.
  backCount_ = std::max(backCount_, other.backCount_);
  backgroundCount_ = std::max(backgroundCount_, other.backgroundCount_);
}

void ArtCatalogue::SetFaceSet(int index, CardFaceSet set) { SetFaceSetOf(index, std::move(set)); }

void ArtCatalogue::SetFaceSetOf(int index, CardFaceSet set) const {
  if (index < 0) return;
  // Index 2 in an empty list makes three slots, the first two holding default sets.
  if (faceSets_.size() <= std::size_t(index)) faceSets_.resize(std::size_t(index) + 1);
  faceSets_[std::size_t(index)] = std::move(set);
}

// Works in three stages: find the derived pictures whose sources are being replaced, swap the new
// pictures in under the lock, then make the derived ones again from the new sources.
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

  {
    std::lock_guard lock(*drawMutex_);
    for (auto& [name, sprite] : fresh.sprites_) {
      auto draw = fresh.drawers_.find(name);
      // True for a picture that has a painter but no pixels yet.
      const bool later = draw != fresh.drawers_.end() && !sprite->bitmap;
      auto it = sprites_.find(name);
      // Done before the swap below, which may call the new painter through this map.
      if (draw != fresh.drawers_.end())
        drawers_[name] = std::move(draw->second);
      else
        drawers_.erase(name);
      if (it == sprites_.end()) {
        sprites_.emplace(name, std::move(sprite));
      } else if (later && it->second.use_count() > 1 && it->second->bitmap) {
        // Shown pictures are drawn again at once: holders keep their sprite and read its bitmap.
        sprite->bitmap = std::make_shared<const Bitmap>(drawers_[name]());
        *it->second = std::move(*sprite);
      } else {
        // The same object, new pixels (or none yet, for a picture nothing shows): holders stay valid.
        *it->second = std::move(*sprite);
      }
    }
    // Pictures that can be drawn again and that nothing shows any more (the other orientation after
    // a rotation, a background no longer chosen) give their pixels back until found again.
    for (auto& [name, sprite] : sprites_)
      if (sprite->bitmap && sprite.use_count() == 1 && drawers_.count(name)) sprite->bitmap.reset();
  }
  fresh.sprites_.clear();
  fresh.drawers_.clear();
  for (std::size_t i = 0; i < fresh.faceSets_.size(); ++i) {
    if (!fresh.faceSets_[i].blankCard.empty()) SetFaceSetOf(int(i), std::move(fresh.faceSets_[i]));
  }
  fresh.faceSets_.clear();
  size_ = fresh.size_;
  backCount_ = std::max(backCount_, fresh.backCount_);
  backgroundCount_ = std::max(backgroundCount_, fresh.backgroundCount_);
  // Face sets and counts alone do not move the generation.
  if (!pictures) return;
  ++generation_;
  // Runs after the lock is released, because the makers look up their sources through Find, which
  // takes it again.
  for (Derived* d : remake) {
    const std::shared_ptr<Sprite> sprite = d->sprite.lock();
    if (!sprite) continue;
    // Reads are collected afresh, since the maker may choose other sources this time; the old
    // record is kept if it yields nothing.
    Reads reads;
    Bitmap made = Make(d->make, reads);
    if (made.Empty()) {
      // Better the old drawing at the wrong size than a hole in the table.
      Log::Warning("Art: cannot make '" + sprite->name + "' again; it keeps its old picture");
      continue;
    }
    // Only the bitmap is replaced, so whoever holds the derived sprite keeps the same object.
    sprite->bitmap = std::make_shared<const Bitmap>(std::move(made));
    GiveBackRead(reads);
    d->reads = std::move(reads);
  }
}

// Frees source pictures that were needed only to make a derived one. Those held elsewhere are left
// alone.
void ArtCatalogue::GiveBackRead(const Reads& reads) const {
  std::lock_guard lock(*drawMutex_);
  for (const std::string& name : reads.names) {
    auto it = sprites_.find(name);
    // Pictures drawn later keep theirs: Refresh gives those back when nothing shows them.
    if (it == sprites_.end() || it->second.use_count() > 1 || drawers_.count(name)) continue;
    ReleasePixels(*it->second);
  }
}

Bitmap ArtCatalogue::Make(const std::function<Bitmap(const ArtCatalogue&)>& make, Reads& reads) const {
  reads_ = &reads;
  // The destructor ends the recording even if the maker throws, so later lookups do not write to a
  // Reads that is gone.
  struct Done {
    Reads*& slot;
    ~Done() { slot = nullptr; }
  } done{reads_};
  return make(*this);
}

// Returns null for an empty maker or an empty result, and then records nothing. The caller owns
// the sprite: the catalogue keeps just a weak entry, dropped once the last holder lets go.
SpriteRef ArtCatalogue::Derive(std::string name, std::function<Bitmap(const ArtCatalogue&)> make) const {
  if (!make) return nullptr;
  Reads reads;
  Bitmap made = Make(make, reads);
  if (made.Empty()) return nullptr;
  GiveBackRead(reads);
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->bitmap = std::make_shared<const Bitmap>(std::move(made));
  // The weak pointer is expired when no shared_ptr owns this catalogue; the sprite then gets no
  // repaint function.
  if (std::weak_ptr<const ArtCatalogue> self = weak_from_this(); !self.expired()) {
    // Weakly: the catalogue holds the sprite's record, so the sprite must not hold the catalogue.
    sprite->repaint = [self, make] {
      const std::shared_ptr<const ArtCatalogue> catalogue = self.lock();
      if (!catalogue) return Bitmap{};
      // Needed by Make but discarded: a repaint leaves the recorded sources as they are.
      Reads seen;
      return catalogue->Make(make, seen);
    };
  }
  // Dead entries are cleared on each successful derivation, so the list does not grow with sprites
  // nobody holds.
  std::erase_if(derived_, [](const Derived& d) { return d.sprite.expired(); });
  derived_.push_back(Derived{sprite, std::move(make), std::move(reads)});
  return sprite;
}

}  // namespace platform
