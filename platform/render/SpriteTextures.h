#pragma once
// Pictures uploaded as textures, once per picture, plus resized copies for pictures drawn at another
// size than they were made at: each copy is made once with BitmapScaler and kept while it is drawn,
// so a renderer never shrinks a large texture every frame. Making copies is limited per frame (a
// picture whose size is animated would otherwise be resized every frame); over the limit the caller
// draws the picture scaled by the renderer for that frame. With ReleaseUploaded (the window), a
// sprite that can paint itself again gives its memory copy back once uploaded: the texture holds the
// picture, and a re-upload or a resized copy paints the pixels again. Internal to the renderers.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "platform/core/Bitmap.h"
#include "platform/render/DrawStats.h"

namespace platform {

// A texture of the caches with an id for its contents: an address may be reused by a later texture;
// an id is never.
struct TextureRef {
  SDL_Texture* texture = nullptr;
  std::uint64_t id = 0;
  bool opaque = false;  // no transparent pixel: at full alpha it can be copied without blending
  explicit operator bool() const { return texture != nullptr; }
};

class SpriteTextures {
 public:
  // A texture is freed once this many drawn frames have passed without it (or its picture is gone).
  static constexpr std::uint64_t kUnusedFrames = 120;
  // Resized copies kept per picture at most; the least recently drawn size goes first, never one
  // drawn in the current frame (more sizes in one frame: the others are drawn scaled by the renderer).
  static constexpr std::size_t kSizesPerPicture = 4;
  // Default limit of source pixels resized per frame (about two full screens).
  static constexpr std::int64_t kDefaultScaleBudget = 4'500'000;

  SpriteTextures(SDL_Renderer* renderer, DrawStats& stats);
  ~SpriteTextures() { Clear(); }
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  // The sprite's picture at its own size; none when it cannot be made.
  TextureRef Native(const Sprite& sprite);
  // The sprite's picture resized to width × height, made once; none when this frame's limit is
  // spent, when the picture's kept sizes are all in this frame, or when the copy cannot be made (the
  // caller then draws Native scaled).
  TextureRef Scaled(const Sprite& sprite, int width, int height);

  // Whether pictures that can be painted again give their pixels back once uploaded (off: kept).
  void SetReleaseUploaded(bool release) { release_ = release; }

  // Source pixels that may be resized per frame (negative: no limit).
  void SetScaleBudget(std::int64_t pixels) { budget_ = pixels; }
  // Ends a drawn frame: frees what was not drawn lately and resets the resizing limit.
  void EndFrame();
  void Clear();
  std::size_t Count() const { return natives_.size() + scaled_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Bitmap> source;  // the entry is stale once its picture is gone
    TextureRef ref;
    std::uint64_t lastFrame = 0;
  };
  using ScaledKey = std::tuple<const Bitmap*, int, int>;
  TextureRef Upload(const Bitmap& bitmap);
  static bool Stale(const Entry& e, const std::shared_ptr<const Bitmap>& bitmap);

  SDL_Renderer* renderer_;
  DrawStats& stats_;
  int maxWidth_ = 0, maxHeight_ = 0;  // 0: no limit
  std::int64_t budget_ = kDefaultScaleBudget;
  bool release_ = false;
  std::int64_t spent_ = 0;
  std::uint64_t frame_ = 0;
  std::uint64_t nextId_ = 1;
  std::map<const Bitmap*, Entry> natives_;
  std::map<ScaledKey, Entry> scaled_;
};

}  // namespace platform
