#pragma once
// Draws a scene tree over an SDL_Renderer: roots by sorting order, then every active node in tree
// order (a parent, then its children in sibling order), each node's images and texts in the order of
// its components. Images take their colour times the button tint of their node and the alpha of the
// fade groups above (nested groups multiply), show the left FillAmount of their width, and follow
// the node's scale: a horizontal scale of 0..1 squashes the picture about the pivot (the card flip),
// a negative one mirrors it. Sprites with slice borders are drawn nine-slice with unscaled corners.
// Pictures are drawn 1:1 when the layout gives them their own size (within a pixel), otherwise from
// a copy resized once. Texts go through the text cache, aligned in their rectangle. A nine-slice
// picture whose middle or edges are stretched is composed once at the size it is drawn, into a
// texture of its own (kept while it is drawn), and that copy is drawn 1:1: a small change drawn over
// it (a clock's text on a status bar) redraws only its own rectangle instead of the whole stretched
// picture, and the stretched blending is not paid again on every frame.
//
// A frame is first listed as draw commands (DrawList). On a target that keeps its pixels (an
// off-screen surface, a window's own pixels) the next frame can be drawn incrementally: only the
// regions where the list changed are cleared and drawn again, with the same pixels a whole frame
// would have. Shared by the headless software renderer and the window; internal to them (it
// includes SDL headers).

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/DrawStats.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SpriteTextures.h"
#include "platform/render/TextBox.h"
#include "platform/render/TextTextures.h"

namespace platform {

class Component;
class Image;
class Node;
class Text;
class World;

class SceneDrawer {
 public:
  // `renderer` is not owned and must outlive the drawer (or Clear must run before it goes).
  explicit SceneDrawer(SDL_Renderer* renderer);
  ~SceneDrawer();
  SceneDrawer(const SceneDrawer&) = delete;
  SceneDrawer& operator=(const SceneDrawer&) = delete;

  // Draws the world on the renderer's target of outputWidth × outputHeight pixels (the world's
  // screen size is stretched to it when they differ). With `incremental`, and when the target still
  // holds the last frame this drawer drew at that size, only what changed is drawn again. Returns the
  // regions drawn: the whole target, some parts of it, or none when nothing changed.
  const std::vector<SDL_Rect>& Draw(const World& world, int outputWidth, int outputHeight, bool incremental = false);
  // Frees every texture (the renderer lost them, or is going away); the next frame is drawn whole.
  void Clear();

  const DrawStats& Stats() const { return stats_; }
  // The last frame drawn differed from the one before only in the strings of texts (a clock's next
  // second): nothing shown, hidden, moved, faded or recoloured.
  bool TextsOnlyChanged() const { return textsOnly_; }

  // The texts of the last frame listed.
  const std::vector<TextBox>& Texts() const { return texts_listed_; }
  // Source pixels resized per frame into kept copies (negative: no limit); see SpriteTextures.
  void SetScaleBudget(std::int64_t pixels) { sprites_.SetScaleBudget(pixels); }
  // Whether pictures that can be painted again give their memory copy back once uploaded (the
  // window: its textures hold them); off by default. See SpriteTextures.
  void SetReleaseUploaded(bool release) { sprites_.SetReleaseUploaded(release); }
  std::size_t CachedTextures() const { return sprites_.Count() + texts_.Count() + sliced_.size(); }

  // Nine-slice pictures up to this many pixels are composed at their drawn size (larger ones, such
  // as a window's whole panel, are drawn stretched piece by piece and hold no copy).
  static constexpr std::int64_t kComposedSlicedMaxPixels = 256 * 1024;
  // Pixels composed per frame at most (a picture whose size is animated would otherwise be composed
  // anew every frame); over it the picture is drawn stretched for that frame.
  static constexpr std::int64_t kComposedSlicedBudget = 1024 * 1024;

 private:
  struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // output pixels, origin top-left, y down
    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
  };
  // A nine-slice picture composed at one size.
  struct Composed {
    SDL_Texture* texture = nullptr;
    std::uint64_t id = 0;
    std::uint64_t lastFrame = 0;
  };
  // What a component class is to the drawer, found once per class (the walk over the whole tree
  // otherwise asks every component three times what it is, on every frame drawn).
  struct Kind {
    bool fade = false, image = false, text = false;
  };
  const Kind& KindOf(const Component& c);
  PixelRect ToPixels(float x, float y, float width, float height) const;
  bool OffScreen(const PixelRect& r) const;
  void ListNode(const Node& node, float alpha);
  void ListImage(const Node& node, const Image& image, float alpha);
  void ListPicture(const Node& node, const Image& image, PixelRect dest, SDL_Color color);
  void ListSliced(const Image& image, PixelRect dest, SDL_Color color);
  // The nine-slice picture composed at w × h (its pieces copied stretched, without modulation);
  // null when it cannot be made or this frame's budget is spent.
  const Composed* ComposedSliced(const TextureRef& source, const int (&slices)[4], const std::vector<DrawItem>& pieces,
                                 int x0, int y0, int w, int h);
  void SweepComposed(bool all);
  void ListText(const Node& node, const Text& text, float alpha);
  void Execute(const DrawItem& item, const SDL_Rect* region);

  SDL_Renderer* renderer_;
  DrawStats stats_;
  FontLibrary fonts_;
  SpriteTextures sprites_;
  TextTextures texts_;
  std::vector<DrawItem> shown_;  // the frame on the target now
  std::vector<DrawItem> list_;   // the frame being listed
  std::vector<TextBox> texts_listed_;
  std::vector<SDL_Rect> drawn_;
  // Key: the source texture's id, the drawn size, the four slice borders.
  std::map<std::tuple<std::uint64_t, int, int, int, int, int, int>, Composed> sliced_;  // kept while drawn
  std::unordered_map<const std::type_info*, Kind> kinds_;
  std::vector<DrawItem> pieces_;    // scratch: the pieces of one nine-slice picture
  std::uint64_t frame_ = 0;         // frames listed
  std::int64_t composedSpent_ = 0;  // pixels composed in the frame being listed
  // Ids of composed textures, apart from the caches' own (pictures count from 1, texts from 2^62).
  std::uint64_t nextComposedId_ = std::uint64_t(1) << 61;
  bool textsOnly_ = false;
  int shownWidth_ = 0, shownHeight_ = 0;  // 0: the target holds no frame of ours
  // The frame being listed.
  float scaleX_ = 1, scaleY_ = 1, screenHeight_ = 0;
  int outputWidth_ = 0, outputHeight_ = 0;
};

}  // namespace platform
