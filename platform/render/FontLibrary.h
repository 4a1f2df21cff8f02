#pragma once
// The fonts texts are drawn with: DejaVu files opened through SDL2_ttf once per file and pixel size,
// with hinting and kerning fixed so the same text always gives the same pixels. Internal to the
// renderers (it includes SDL headers).

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class FontLibrary {
 public:
  static constexpr const char* kDefaultFont = "DejaVuSans.ttf";
  // Open fonts kept at once; the least recently used goes first (scale animations ask for many sizes).
  static constexpr std::size_t kMaxOpenFonts = 48;

  FontLibrary();   // starts SDL2_ttf (counted: every library pairs it with a stop)
  ~FontLibrary();  // closes the fonts and stops SDL2_ttf
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The file a font name stands for: "" the default font; a name with a '/' as it is; otherwise a
  // file in the font folder (platform::FontFolder), ".ttf" added when the name has no extension ("DejaVuSans-Bold").
  static std::string Resolve(std::string_view name);

  // The font at that size in pixels (1 or more). A font that cannot be opened falls back to the default
  // with one warning per name; null only when even the default cannot be opened.
  TTF_Font* Get(std::string_view name, int pixels);

 private:
  struct Open {
    TTF_Font* font = nullptr;
    std::uint64_t lastUse = 0;
  };
  TTF_Font* OpenFile(const std::string& path, int pixels);

  bool started_ = false;
  std::uint64_t uses_ = 0;
  std::map<std::pair<std::string, int>, Open> fonts_;
  std::set<std::string> failed_;
};

}  // namespace platform
