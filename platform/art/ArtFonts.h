#pragma once
// The DejaVu fonts the art draws its few letters with (card ranks), loaded from their files through
// cairo-ft so that the same file always gives the same pixels. A missing file falls back to Cairo's
// own sans-serif with one warning.

#include <cairo.h>

#include <string>

namespace platform::art {

enum class ArtFont { SansBold, SansCondensedBold, SerifBold, SerifCondensedBold };

class ArtFonts {
 public:
  // The folder the fonts are read from.
  static const char* Folder();
  // File name of the font inside Folder().
  static const char* FileName(ArtFont font);
  // Full path of the font file.
  static std::string Path(ArtFont font);
  // The Cairo face of the font, loaded on first use and kept for the whole run (Cairo's font caches
  // may hold it past any owner of ours). Safe to call from any thread.
  static cairo_font_face_t* Face(ArtFont font);
  // Sets the face on the context with the options the art uses: grey anti-aliasing, no hinting, so
  // glyphs scale smoothly and the same at every size.
  static void Use(cairo_t* cr, ArtFont font, double size);
};

}  // namespace platform::art
