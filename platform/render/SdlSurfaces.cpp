/*
 * Copies surface pixels into a tightly packed bitmap and saves surfaces through SDL_image; both
 * functions are stateless and leave the caller's surface for the caller to free.
 */
#include "platform/render/SdlSurfaces.h"

#include <SDL_image.h>

#include <cstring>
#include <system_error>

#include "platform/core/Log.h"

namespace platform {

Bitmap SdlSurfaces::ToBitmap(SDL_Surface* surface) {
  if (!surface) return {};
  SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return {};
  Bitmap bitmap(argb->w, argb->h);
  if (SDL_LockSurface(argb) == 0) {
    // Copied row by row because pitch, the bytes from one row to the next, may exceed width * 4.
    for (int y = 0; y < argb->h; ++y)
      std::memcpy(&bitmap.At(0, y), static_cast<const Uint8*>(argb->pixels) + std::size_t(y) * argb->pitch,
                  std::size_t(argb->w) * 4);
    SDL_UnlockSurface(argb);
  }
  // Only the converted copy is ours to free.
  if (argb != surface) SDL_FreeSurface(argb);
  return bitmap;
}

bool SdlSurfaces::WritePng(SDL_Surface* surface, const std::filesystem::path& file) {
  if (!surface) return false;
  std::error_code ec;
  // The error code keeps this from throwing; if the folder is still missing, the save below fails
  // and logs.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (IMG_SavePNG(surface, file.string().c_str()) != 0) {
    Log::Warning("Screenshot: cannot write '" + file.string() + "' (" + IMG_GetError() + ")");
    return false;
  }
  return true;
}

}  // namespace platform
