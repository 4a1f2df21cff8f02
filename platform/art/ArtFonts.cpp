/*
 * Loads the art's font faces through FreeType and keeps them in one process-wide cache. Face fills
 * a font's slot on its first request, under the cache's lock, and hands out the same pointer
 * afterwards; Use puts that face on a context together with the size and options. The cache keeps
 * its reference, so callers must not destroy a face they are given.
 */
#include "platform/art/ArtFonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <mutex>

#include "platform/core/FontFolder.h"
#include "platform/core/Log.h"

namespace platform::art {
namespace {

struct FontCache {
  std::mutex mutex;
  FT_Library library = nullptr;
  // Set before the one attempt to start FreeType, so a failure is not repeated for each font.
  bool libraryTried = false;
  std::array<cairo_font_face_t*, 4> faces{};
};

// Process-wide: faces live as long as Cairo may cache them, which is the whole run.
FontCache& Cache() {
  static FontCache* cache = new FontCache();
  return *cache;
}

void DoneFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

// Only the address identifies the user data; the value is never read.
cairo_user_data_key_t faceKey;

}  // namespace

const char* ArtFonts::Folder() { return FontFolder(); }

const char* ArtFonts::FileName(ArtFont font) {
  switch (font) {
    case ArtFont::SansBold: return "DejaVuSans-Bold.ttf";
    case ArtFont::SansCondensedBold: return "DejaVuSansCondensed-Bold.ttf";
    case ArtFont::SerifBold: return "DejaVuSerif-Bold.ttf";
    case ArtFont::SerifCondensedBold: return "DejaVuSerifCondensed-Bold.ttf";
  }
  return "DejaVuSans-Bold.ttf";
}

std::string ArtFonts::Path(ArtFont font) { return std::string(Folder()) + FileName(font); }

cairo_font_face_t* ArtFonts::Face(ArtFont font) {
  FontCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  // The enumerator's value is the index, so `faces` must have a slot for each ArtFont. The
  // reference lets the assignments below fill the cache itself.
  cairo_font_face_t*& slot = cache.faces[std::size_t(font)];
  if (slot) return slot;
  if (!cache.libraryTried) {
    cache.libraryTried = true;
    if (FT_Init_FreeType(&cache.library) != 0) cache.library = nullptr;
  }
  FT_Face face = nullptr;
  const std::string path = Path(font);
  if (cache.library && FT_New_Face(cache.library, path.c_str(), 0, &face) == 0) {
    slot = cairo_ft_font_face_create_for_ft_face(face, 0);
    // Cairo does not take over an FT_Face it is given, so it is attached to the Cairo face and
    // released with it. If attaching fails, both are released by hand, the Cairo face first
    // because it refers to the other.
    if (cairo_font_face_set_user_data(slot, &faceKey, face, DoneFace) != CAIRO_STATUS_SUCCESS) {
      cairo_font_face_destroy(slot);
      FT_Done_Face(face);
      slot = nullptr;
    }
  }
  // The fallback goes into the same slot, so each font warns once at most and its file is not
  // tried again.
  if (!slot) {
    Log::Warning("art: font " + path + " not found; drawing ranks with the default sans-serif");
    slot = cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  }
  return slot;
}

void ArtFonts::Use(cairo_t* cr, ArtFont font, double size) {
  cairo_set_font_face(cr, Face(font));
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

}  // namespace platform::art
