#pragma once
// The generated art: pictures by name (see ArtNames.h for the scheme) and the face sets' data. Made by
// ArtGenerator for one size class; read-only once made, so any thread may read it, and cheap to copy
// (the pictures themselves are shared, never copied).

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/ArtSizeClass.h"
#include "platform/art/CardFaceSet.h"
#include "platform/core/Bitmap.h"

namespace platform {

// Nine-slice borders of a picture in pixels (all zero: stretched whole).
struct NineSlice {
  int left = 0, top = 0, right = 0, bottom = 0;
};

class ArtCatalogue {
 public:
  ArtCatalogue() = default;
  explicit ArtCatalogue(ArtSizeClass size) : size_(size) {}

  const ArtSizeClass& Size() const { return size_; }

  // Adds the picture under its name, replacing one of the same name.
  void Add(std::string name, Bitmap bitmap, NineSlice slices = {});
  // The picture of that name, or null.
  SpriteRef Find(std::string_view name) const;
  bool Has(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }
  // Every name, sorted.
  std::vector<std::string> Names() const;
  std::size_t Count() const { return sprites_.size(); }
  // Moves every picture and face set of `other` into this one (same names are replaced).
  void Merge(ArtCatalogue&& other);

  // The face sets, indexed as the settings' face-set choice; set 1 is the default.
  const std::vector<CardFaceSet>& FaceSets() const { return faceSets_; }
  void SetFaceSet(int index, CardFaceSet set);
  // How many card backs and table backgrounds there are (names back/0 …, background/…/0 …).
  int BackCount() const { return backCount_; }
  int BackgroundCount() const { return backgroundCount_; }
  void SetBackCount(int n) { backCount_ = n; }
  void SetBackgroundCount(int n) { backgroundCount_ = n; }

 private:
  ArtSizeClass size_;
  std::map<std::string, SpriteRef, std::less<>> sprites_;
  std::vector<CardFaceSet> faceSets_;
  int backCount_ = 0;
  int backgroundCount_ = 0;
};

}  // namespace platform
