#pragma once
// The generated art: pictures by name (the game's art names them, art/ArtNames.h) and the face sets'
// data. Drawn for one size class (by an ArtSource such as the game's art) and cheap to copy (the
// pictures themselves are shared, never copied). Once shared it changes only through Refresh, when
// the art is drawn again for another size class: every sprite object stays the same and takes the
// new pixels, so images holding one show the new drawing. Refresh runs between frames on the thread
// that draws; other threads may read a catalogue that nobody refreshes. Large pictures few screens
// show (the table backgrounds) may be added to be drawn later: the first Find draws them, so memory
// holds only what has been asked for. Pictures that can be drawn again (those added to be drawn
// later, and derived ones of a catalogue held by a shared pointer) know how to paint themselves
// (Sprite::repaint), so a window that has uploaded them may give their pixels back.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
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

class ArtCatalogue : public std::enable_shared_from_this<ArtCatalogue> {
 public:
  ArtCatalogue() = default;
  explicit ArtCatalogue(ArtSizeClass size) : size_(size) {}

  const ArtSizeClass& Size() const { return size_; }

  // Adds the picture under its name, replacing one of the same name.
  void Add(std::string name, Bitmap bitmap, NineSlice slices = {});
  // Adds a picture drawn by `draw` only when first found (replacing one of the same name): Has,
  // Names and Count know it at once. `draw` must depend on nothing that changes (it may run on any
  // thread that finds the picture, once).
  void AddLater(std::string name, std::function<Bitmap()> draw, NineSlice slices = {});
  // Adds a picture painted now by `paint`, which it keeps to paint it again (Sprite::repaint): a
  // picture only derived pictures read (a pip or court picture of a face set) gives its pixels back
  // once read, and a window may give back one it has uploaded. `paint` must depend on nothing that
  // changes.
  void AddRepaintable(std::string name, std::function<Bitmap()> paint, NineSlice slices = {});
  // The picture of that name, or null; a picture added to be drawn later is drawn now.
  SpriteRef Find(std::string_view name) const;
  // Whether the picture of that name has been drawn (false: unknown or not drawn yet); its pixels may
  // since have been given back to a window's texture (Bitmap::Held).
  bool Drawn(std::string_view name) const;
  bool Has(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }  // drawn or not
  // Every name, sorted.
  std::vector<std::string> Names() const;
  std::size_t Count() const { return sprites_.size(); }
  // Moves every picture and face set of `other` into this one (same names are replaced).
  void Merge(ArtCatalogue&& other);

  // Takes the pictures and face sets of `fresh` (the art drawn again for another size class, whole
  // or in parts) into the sprite objects already handed out: a name of both keeps its sprite, which
  // gets the new bitmap and slices; names only `fresh` has are added, names it lacks keep their
  // pictures. Size() becomes fresh's, and the derived pictures still held anywhere are made again.
  // A picture fresh would draw later is drawn now if the old one is shown (its sprite held outside
  // the catalogue), else it waits for its first Find; and every picture added to be drawn later that
  // nothing shows gives its pixels back (drawn again when found), also on a refresh with no pictures.
  // The one change a shared catalogue takes (hence const); copies share the sprites and see it too.
  void Refresh(ArtCatalogue&& fresh) const;
  // How many refreshes have replaced pictures (0: as first drawn).
  std::uint64_t Generation() const { return generation_; }
  // A picture made from this catalogue's pictures (a composed card face) by `make`: made now, and
  // made again by a Refresh that replaces a picture or face set it read, while anything holds the
  // sprite. Null when `make` gives nothing. Like Refresh, on the thread that draws; `make` must not
  // derive pictures itself. On a catalogue held by a shared pointer the sprite can paint itself again
  // (made anew from the catalogue as it is then) while the catalogue lives.
  SpriteRef Derive(std::string name, std::function<Bitmap(const ArtCatalogue&)> make) const;

  // The face sets, indexed as the settings' face-set choice; set 1 is the default.
  const std::vector<CardFaceSet>& FaceSets() const {
    if (reads_) reads_->faceSets = true;
    return faceSets_;
  }
  void SetFaceSet(int index, CardFaceSet set);
  // How many card backs and table backgrounds there are (names back/0 …, background/…/0 …).
  int BackCount() const { return backCount_; }
  int BackgroundCount() const { return backgroundCount_; }
  void SetBackCount(int n) { backCount_ = n; }
  void SetBackgroundCount(int n) { backgroundCount_ = n; }

 private:
  // What a derived picture's maker looked at.
  struct Reads {
    std::vector<std::string> names;  // pictures found (or missed) by name
    bool faceSets = false;           // the face sets' data
  };
  struct Derived {
    std::weak_ptr<Sprite> sprite;                     // dropped once nobody holds it
    std::function<Bitmap(const ArtCatalogue&)> make;  // draws it from the catalogue's pictures
    Reads reads;                                      // what it was made from
  };
  void SetFaceSetOf(int index, CardFaceSet set) const;
  // Draws the picture now if it waits to be drawn; with drawMutex_ held.
  void DrawPending(const std::string& name, Sprite& sprite) const;
  Bitmap Make(const std::function<Bitmap(const ArtCatalogue&)>& make, Reads& reads) const;
  // Gives back the pixels of the pictures a derived picture read that can paint themselves again and
  // that nothing outside the catalogue holds (the derived picture holds what it needs).
  void GiveBackRead(const Reads& reads) const;

  // Mutable: Refresh changes a shared (const) catalogue in place; nothing else does.
  mutable ArtSizeClass size_;
  mutable std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
  mutable std::vector<CardFaceSet> faceSets_;
  mutable int backCount_ = 0;
  mutable int backgroundCount_ = 0;
  mutable std::uint64_t generation_ = 0;
  mutable std::vector<Derived> derived_;
  mutable Reads* reads_ = nullptr;  // set while a derived picture is made
  // How the pictures added to be drawn later are drawn (their sprites have no bitmap until then, or
  // again once given back), and the lock that makes drawing one safe on any reading thread.
  mutable std::map<std::string, std::function<Bitmap()>, std::less<>> drawers_;
  // Copies share the lock as they share the sprites.
  std::shared_ptr<std::mutex> drawMutex_ = std::make_shared<std::mutex>();
};

}  // namespace platform
