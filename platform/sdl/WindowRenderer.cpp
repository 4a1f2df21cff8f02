#include "platform/sdl/WindowRenderer.h"

#include "platform/core/Log.h"
#include "platform/render/SdlSurfaces.h"
#include "platform/scene/World.h"

namespace platform {

void WindowRenderer::TexturesLost() {
  drawer_.Clear();
  force_ = true;
}

void WindowRenderer::DrawAndPresent(const World& world, bool present) {
  int w = 1, h = 1;
  window_.PixelSize(w, h);
  // The software renderer draws into the window's own pixels, which stay as drawn: only what changed
  // is drawn again and sent to the screen. An accelerated renderer's back buffer is undefined after
  // each present, so it draws whole frames (which cost it little).
  const bool keepsPixels = !window_.Accelerated();
  const std::vector<SDL_Rect>& regions = drawer_.Draw(world, w, h, keepsPixels && !force_);
  if (present && !regions.empty()) {
    if (keepsPixels) {
      SDL_RenderFlush(window_.Renderer());
      SDL_UpdateWindowSurfaceRects(window_.Window(), regions.data(), int(regions.size()));
    } else {
      SDL_RenderPresent(window_.Renderer());
    }
  }
  drawnVersion_ = world.VisualVersion();
  textsOnly_ = !force_ && drawer_.TextsOnlyChanged();
  force_ = false;
}

bool WindowRenderer::Render(const World& world) {
  if (!window_.IsOpen()) return false;
  // A window nobody can see is not drawn; it is redrawn when shown again.
  if (SDL_GetWindowFlags(window_.Window()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) {
    force_ = true;
    textsOnly_ = false;
    return true;
  }
  if (!force_ && drawnVersion_ == world.VisualVersion()) return true;
  DrawAndPresent(world, true);
  return true;
}

bool WindowRenderer::Screenshot(const World& world, const std::filesystem::path& file) {
  if (!window_.IsOpen()) return false;
  int w = 1, h = 1;
  window_.PixelSize(w, h);
  // Read back a frame drawn just now: after a present the back buffer's contents are undefined.
  DrawAndPresent(world, false);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  bool ok = surface && SDL_RenderReadPixels(window_.Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                            surface->pitch) == 0;
  if (!ok) Log::Warning(std::string("Screenshot: cannot read the window's pixels (") + SDL_GetError() + ")");
  if (ok) {
    // The screen is opaque, whatever the window's buffer keeps in its alpha channel.
    for (int y = 0; y < h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + std::size_t(y) * surface->pitch);
      for (int x = 0; x < w; ++x) row[x] |= 0xFF000000u;
    }
  }
  SDL_RenderPresent(window_.Renderer());
  if (ok) ok = SdlSurfaces::WritePng(surface, file);
  if (surface) SDL_FreeSurface(surface);
  return ok;
}

}  // namespace platform
