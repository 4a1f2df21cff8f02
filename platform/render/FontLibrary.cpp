/*
 * Hands out SDL_ttf fonts by name and pixel size and keeps the opened ones for reuse. Get turns
 * the name into a path with Resolve and asks OpenFile for it; when that fails, the path goes into
 * failed_ and the default font is tried. A path in failed_ is not tried again at any size.
 */
#include "platform/render/FontLibrary.h"

#include "platform/core/FontFolder.h"
#include "platform/core/Log.h"

namespace platform {

FontLibrary::FontLibrary() {
  started_ = TTF_Init() == 0;
  if (!started_)
    Log::Error(std::string("Text: the font engine did not start (") + TTF_GetError() + "); texts are not drawn");
}

FontLibrary::~FontLibrary() {
  // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
  for (auto& [key, open] : fonts_) TTF_CloseFont(open.font);
  fonts_.clear();
  if (started_) TTF_Quit();
}

std::string FontLibrary::Resolve(std::string_view name) {
  if (name.empty()) return std::string(FontFolder()) + kDefaultFont;
  if (name.find('/') != std::string_view::npos) return std::string(name);
  std::string file(name);
  if (file.find('.') == std::string::npos) file += ".ttf";
  return FontFolder() + file;
}

TTF_Font* FontLibrary::OpenFile(const std::string& path, int pixels) {
  auto key = std::make_pair(path, pixels);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) {
    // uses_ grows with each hit or new font, so the smallest lastUse marks the least recently used
    // one.
    it->second.lastUse = ++uses_;
    return it->second.font;
  }
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixels);
  if (!font) return nullptr;
  // Fixed rendering options: light hinting keeps stems crisp at small sizes without the shape
  // changes of full hinting; the same on every run.
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  TTF_SetFontKerning(font, 1);
  // Making room before the insert means the new font cannot be the one closed. A pointer handed
  // out earlier for the closed font is dead from here on.
  if (fonts_.size() >= kMaxOpenFonts) {
    auto oldest = fonts_.begin();
    for (auto i = fonts_.begin(); i != fonts_.end(); ++i)
      if (i->second.lastUse < oldest->second.lastUse) oldest = i;
    TTF_CloseFont(oldest->second.font);
    fonts_.erase(oldest);
  }
  fonts_[key] = Open{font, ++uses_};
  return font;
}

TTF_Font* FontLibrary::Get(std::string_view name, int pixels) {
  if (!started_ || pixels < 1) return nullptr;
  const std::string path = Resolve(name);
  if (failed_.count(path) == 0) {
    if (TTF_Font* font = OpenFile(path, pixels)) return font;
    failed_.insert(path);
    Log::Warning("Text: cannot open the font '" + path + "' (" + TTF_GetError() + "); using " + kDefaultFont);
  }
  const std::string fallback = Resolve("");
  // The path that failed was the default itself, so there is nothing left to try.
  if (path == fallback) return nullptr;
  if (failed_.count(fallback)) return nullptr;
  if (TTF_Font* font = OpenFile(fallback, pixels)) return font;
  failed_.insert(fallback);
  Log::Error("Text: cannot open the default font '" + fallback + "'; texts are not drawn");
  return nullptr;
}

}  // namespace platform
