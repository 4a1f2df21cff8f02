#include "platform/render/TextTextures.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

const TextTextures::Texture* TextTextures::Find(const Key& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  it->second.lastFrame = frame_;
  ++stats_.textHits;
  return &it->second.texture;
}

const TextTextures::Texture* TextTextures::Get(const Request& r) {
  if (r.text.empty() || r.pixels < 1) return nullptr;
  const bool hasNewline = r.text.find('\n') != std::string::npos;
  const std::string font = FontLibrary::Resolve(r.font);

  // One line: usable whenever it fits the box, whatever the box.
  Key single{r.text, font, r.pixels, r.rgb, 0, 0};
  if (!hasNewline) {
    auto it = entries_.find(single);
    if (it != entries_.end() && (r.boxWidth <= 0 || it->second.texture.width <= r.boxWidth)) return Find(single);
  }
  Key wrapped{r.text, font, r.pixels, r.rgb, r.boxWidth > 0 ? r.boxWidth : 0, r.lineAlign};
  if (const Texture* t = Find(wrapped)) return t;

  if (!hasNewline) {
    // Rendered as one line first and kept when it fits, as most texts do (measuring it first would
    // lay the string out twice: a clock's new second is a new string every second).
    bool tooWide = false;
    const Texture* t = Make(r, single, 0, r.boxWidth, &tooWide);
    if (!tooWide) return t;
  }
  return Make(r, wrapped, r.boxWidth > 0 ? r.boxWidth : 0);
}

const TextTextures::Texture* TextTextures::Make(const Request& r, const Key& key, int wrapWidth, int fitWidth,
                                                bool* tooWide) {
  TTF_Font* ttf = fonts_.Get(std::get<1>(key), r.pixels);
  if (!ttf) return nullptr;
  const SDL_Color color{Uint8(r.rgb >> 16), Uint8(r.rgb >> 8), Uint8(r.rgb), 255};
  SDL_Surface* surface = nullptr;
  const bool multiline = wrapWidth > 0 || r.text.find('\n') != std::string::npos;
  if (multiline) {
    // The font is shared by every text of this size: set the line alignment for this block.
    TTF_SetFontWrappedAlign(ttf, r.lineAlign == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                 : r.lineAlign == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                    : TTF_WRAPPED_ALIGN_CENTER);
    surface = TTF_RenderUTF8_Blended_Wrapped(ttf, r.text.c_str(), color, Uint32(wrapWidth));
  } else {
    surface = TTF_RenderUTF8_Blended(ttf, r.text.c_str(), color);
  }
  if (surface && fitWidth > 0 && surface->w > fitWidth) {
    SDL_FreeSurface(surface);
    if (tooWide) *tooWide = true;
    return nullptr;
  }
  ++stats_.textRenders;
  if (!surface) {
    Log::Warning(std::string("Text: cannot render '") + r.text + "' (" + TTF_GetError() + ")");
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  const int w = surface->w, h = surface->h;
  SDL_FreeSurface(surface);
  if (!texture) {
    Log::Warning(std::string("Text: cannot make a texture (") + SDL_GetError() + ")");
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  Entry& entry = entries_[key];
  if (entry.texture.texture) SDL_DestroyTexture(entry.texture.texture);
  entry.texture = Texture{texture, w, h, nextId_++};
  if (wrapWidth > 0) {
    // A word wider than the lines is cut where it meets the edge: the drawer avoids that size.
    std::size_t at = 0;
    while (at <= r.text.size()) {
      const std::size_t end = std::min(r.text.find_first_of(" \n", at), r.text.size());
      int ww = 0, wh = 0;
      if (end > at && TTF_SizeUTF8(ttf, r.text.substr(at, end - at).c_str(), &ww, &wh) == 0)
        entry.texture.widestWord = std::max(entry.texture.widestWord, ww);
      at = end + 1;
    }
  }
  entry.lastFrame = frame_;
  return &entry.texture;
}

void TextTextures::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastFrame >= kUnusedFrames) {
      SDL_DestroyTexture(it->second.texture.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

void TextTextures::Clear() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture.texture);
  entries_.clear();
}

}  // namespace platform
