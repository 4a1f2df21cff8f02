#pragma once
// Draws a scene tree over an SDL_Renderer: roots by sorting order, then every active node in tree
// order (a parent, then its children in sibling order), each node's images and texts in the order of
// its components. Images take their colour times the button tint of their node and the alpha of the
// fade groups above (nested groups multiply), show the left FillAmount of their width, and follow
// the node's scale: a horizontal scale of 0..1 squashes the picture about the pivot (the card flip),
// a negative one mirrors it. Sprites with slice borders are drawn nine-slice with unscaled corners.
// Pictures are drawn 1:1 when the layout gives them their own size (within a pixel), otherwise from
// a copy resized once. Texts go through the text cache, aligned in their rectangle.
//
// A frame is first listed as draw commands (DrawList). On a target that keeps its pixels (an
// off-screen surface, a window's own pixels) the next frame can be drawn incrementally: only the
// regions where the list changed are cleared and drawn again, with the same pixels a whole frame
// would have. Shared by the headless software renderer and the window; internal to them (it
// includes SDL headers).

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/DrawStats.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SpriteTextures.h"
#include "platform/render/TextBox.h"
#include "platform/render/TextTextures.h"

namespace platform {

class Image;
class Node;
class Text;
class World;

class SceneDrawer {
 public:
  // `renderer` is not owned and must outlive the drawer (or Clear must run before it goes).
  explicit SceneDrawer(SDL_Renderer* renderer);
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

  // The texts of the last frame listed.
  const std::vector<TextBox>& Texts() const { return texts_listed_; }
  // Source pixels resized per frame into kept copies (negative: no limit); see SpriteTextures.
  void SetScaleBudget(std::int64_t pixels) { sprites_.SetScaleBudget(pixels); }
  // Whether pictures that can be painted again give their memory copy back once uploaded (the
  // window: its textures hold them); off by default. See SpriteTextures.
  void SetReleaseUploaded(bool release) { sprites_.SetReleaseUploaded(release); }
  std::size_t CachedTextures() const { return sprites_.Count() + texts_.Count(); }

 private:
  struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // output pixels, origin top-left, y down
    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
  };
  PixelRect ToPixels(float x, float y, float width, float height) const;
  bool OffScreen(const PixelRect& r) const;
  void ListNode(const Node& node, float alpha);
  void ListImage(const Node& node, const Image& image, float alpha);
  void ListPicture(const Node& node, const Image& image, PixelRect dest, SDL_Color color);
  void ListSliced(const Image& image, PixelRect dest, SDL_Color color);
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
  int shownWidth_ = 0, shownHeight_ = 0;  // 0: the target holds no frame of ours
  // The frame being listed.
  float scaleX_ = 1, scaleY_ = 1, screenHeight_ = 0;
  int outputWidth_ = 0, outputHeight_ = 0;
};

}  // namespace platform
