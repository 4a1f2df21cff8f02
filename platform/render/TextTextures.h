#pragma once
// Texts rasterised once and kept as textures, per string, font, pixel size and colour: a text drawn
// again, by the same node or another, costs one copy. A text wider than its box is wrapped at word
// breaks to the box's width (and kept per width and line alignment); a newline always breaks.
// Textures not drawn for a while are freed, so a clock that changes every second leaves no trail.
// Internal to the renderers.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/render/DrawStats.h"
#include "platform/render/FontLibrary.h"

namespace platform {

class TextTextures {
 public:
  // A text is freed once this many drawn frames have passed without it.
  static constexpr std::uint64_t kUnusedFrames = 90;

  struct Request {
    std::string text;       // UTF-8
    std::string font;       // "" the default font (see FontLibrary::Resolve)
    int pixels = 0;         // font size in output pixels
    std::uint32_t rgb = 0;  // 0xRRGGBB; alpha is applied when drawing
    int boxWidth = 0;       // width to wrap at in output pixels (0: never wrap)
    int lineAlign = 1;      // lines of a wrapped block: 0 left, 1 centre, 2 right
  };
  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t id = 0;  // the texture's contents: never reused, unlike the address
    int widestWord = 0;    // wrapped: the widest word, wider than the wrap width where a word was cut
  };

  // Ids start at `firstId` (the sprite cache counts from 1; texts from far above).
  TextTextures(SDL_Renderer* renderer, FontLibrary& fonts, DrawStats& stats, std::uint64_t firstId = 1ull << 62)
      : renderer_(renderer), fonts_(fonts), stats_(stats), nextId_(firstId) {}
  ~TextTextures() { Clear(); }
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;

  // The text's texture, made on first use; null when there is nothing to draw or it cannot be made.
  const Texture* Get(const Request& request);
  // Ends a drawn frame: frees what has not been drawn for kUnusedFrames frames.
  void EndFrame();
  // Frees every texture (the renderer is going away or lost its textures).
  void Clear();
  std::size_t Count() const { return entries_.size(); }

 private:
  // text, font, pixels, rgb, wrap width (0: one line), line alignment (0 for one line)
  using Key = std::tuple<std::string, std::string, int, std::uint32_t, int, int>;
  struct Entry {
    Texture texture;
    std::uint64_t lastFrame = 0;
  };
  const Texture* Find(const Key& key);
  // Renders the text (wrapped at wrapWidth when above 0). With fitWidth above 0 a single line wider
  // than that is dropped: null, with `tooWide` set.
  const Texture* Make(const Request& request, const Key& key, int wrapWidth, int fitWidth = 0, bool* tooWide = nullptr);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  DrawStats& stats_;
  std::uint64_t frame_ = 0;
  std::uint64_t nextId_;
  std::map<Key, Entry> entries_;
};

}  // namespace platform
