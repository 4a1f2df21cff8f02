#pragma once
// A frame as a list of draw commands, so that the next frame can be compared with it and only the
// parts of the screen that changed drawn again. Two lists are matched from both ends and compared
// item by item; the regions to draw again are the old and new rectangles of the items that differ
// (or were added or removed), merged, and grown to cover
// whole every resampled item they touch (a picture drawn scaled, mirrored or squashed is never drawn
// cut, so a partly drawn frame has exactly the pixels of a whole one). Internal to the renderers.

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform {

struct DrawItem {
  SDL_Texture* texture = nullptr;  // null: a block of the colour
  std::uint64_t textureId = 0;     // the texture's contents (addresses are reused; ids are not)
  SDL_Rect src{};                  // part of the texture
  SDL_Rect dst{};                  // where on the target
  SDL_Rect clip{};                 // with `clipped`: drawn only inside it
  bool clipped = false;
  SDL_Color color{255, 255, 255, 255};  // colour and alpha modulation
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  bool text = false;          // a text's picture
  std::uint32_t textRgb = 0;  // its colour, 0xRRGGBB (the picture is made in it)

  // Whether its pixels come from resampling (then it is drawn whole or not at all).
  bool Resampled() const { return texture && (src.w != dst.w || src.h != dst.h || flip != SDL_FLIP_NONE); }
  // The target pixels it can touch (empty when none).
  SDL_Rect Bounds() const;
  bool operator==(const DrawItem& o) const;
};

class DrawList {
 public:
  // More regions than this are drawn as one.
  static constexpr std::size_t kMaxRegions = 4;

  // The regions of a width × height target to draw again to turn `before` into `after`; an empty
  // list when nothing changed. When the regions would cover most of the target, the whole target.
  static std::vector<SDL_Rect> Changes(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after,
                                       int width, int height);
};

}  // namespace platform
