/*
 * Converts between Bitmap and PNG files through a temporary SDL surface, which each method frees
 * before it returns.
 */
#include "platform/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/render/SdlSurfaces.h"

namespace platform {

bool PngFile::Write(const Bitmap& bitmap, const std::filesystem::path& file) {
  if (bitmap.Empty()) return false;
  // SDL only reads the pixels here; the surface borrows them for the call.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                         32, bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    Log::Warning(std::string("Screenshot: cannot wrap the picture (") + SDL_GetError() + ")");
    return false;
  }
  const bool written = SdlSurfaces::WritePng(surface, file);
  // SDL does not own pixels passed to the "From" call, so this frees the surface but leaves the
  // bitmap's memory alone.
  SDL_FreeSurface(surface);
  return written;
}

std::optional<Bitmap> PngFile::Read(const std::filesystem::path& file) {
  SDL_Surface* surface = IMG_Load(file.string().c_str());
  if (!surface) return std::nullopt;
  // The loaded surface can have any pixel format, hence the conversion. An empty result counts as
  // a failed read.
  Bitmap bitmap = SdlSurfaces::ToBitmap(surface);
  SDL_FreeSurface(surface);
  if (bitmap.Empty()) return std::nullopt;
  return bitmap;
}

}  // namespace platform
