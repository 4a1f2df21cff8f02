#include "platform/render/SoftwareRenderer.h"

#include <SDL.h>

#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/SceneDrawer.h"
#include "platform/render/SdlSurfaces.h"
#include "platform/scene/World.h"

namespace platform {

// The off-screen target of one size, its renderer and the drawer with its textures.
struct SoftwareRenderer::Surface {
  SDL_Surface* pixels = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SceneDrawer> drawer;
  int width = 0, height = 0;
  std::uint64_t drawnVersion = 0;
  bool drawn = false;
  DrawStats carried;  // the counts of the surfaces before this one

  Surface(int w, int h) : width(w), height(h) {
    pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (pixels) renderer = SDL_CreateSoftwareRenderer(pixels);
    if (renderer) drawer = std::make_unique<SceneDrawer>(renderer);
  }
  ~Surface() {
    drawer.reset();  // its textures go before their renderer
    if (renderer) SDL_DestroyRenderer(renderer);
    if (pixels) SDL_FreeSurface(pixels);
  }
  bool Ok() const { return drawer != nullptr; }
};

SoftwareRenderer::SoftwareRenderer(Mode mode) : mode_(mode) {}

SoftwareRenderer::~SoftwareRenderer() = default;

bool SoftwareRenderer::DrawIfChanged(const World& world) {
  const Vec2 screen = world.ScreenSize();
  const int w = std::max(1, int(std::lround(screen.x))), h = std::max(1, int(std::lround(screen.y)));
  if (!surface_ || surface_->width != w || surface_->height != h) {
    DrawStats carried = surface_ ? Stats() : DrawStats{};
    surface_ = std::make_unique<Surface>(w, h);
    surface_->carried = carried;
    if (!surface_->Ok()) {
      Log::Error("Drawing: cannot make a " + std::to_string(w) + "x" + std::to_string(h) + " software surface (" +
                 SDL_GetError() + ")");
      surface_.reset();
      return false;
    }
    // Screenshots are rare and must show the final picture: resize whatever needs it at once.
    if (mode_ == Mode::OnDemand) surface_->drawer->SetScaleBudget(-1);
  }
  if (surface_->drawn && surface_->drawnVersion == world.VisualVersion()) return true;
  // The surface keeps its pixels: only what changed is drawn again.
  surface_->drawer->Draw(world, w, h, /*incremental=*/true);
  surface_->drawnVersion = world.VisualVersion();
  surface_->drawn = true;
  return true;
}

bool SoftwareRenderer::TextsOnlyChanged() const { return surface_ && surface_->drawer->TextsOnlyChanged(); }

bool SoftwareRenderer::Render(const World& world) {
  if (mode_ == Mode::OnDemand) return true;
  return DrawIfChanged(world);
}

Bitmap SoftwareRenderer::Capture(const World& world) {
  if (!DrawIfChanged(world)) return {};
  return SdlSurfaces::ToBitmap(surface_->pixels);
}

bool SoftwareRenderer::Screenshot(const World& world, const std::filesystem::path& file) {
  if (!DrawIfChanged(world)) return false;
  return SdlSurfaces::WritePng(surface_->pixels, file);
}

std::vector<TextBox> SoftwareRenderer::Texts(const World& world) {
  if (!DrawIfChanged(world)) return {};
  return surface_->drawer->Texts();
}

DrawStats SoftwareRenderer::Stats() const {
  if (!surface_) return {};
  DrawStats sum = surface_->carried;  // the counts go on across surfaces
  sum += surface_->drawer->Stats();
  return sum;
}

std::size_t SoftwareRenderer::CachedTextures() const { return surface_ ? surface_->drawer->CachedTextures() : 0; }

}  // namespace platform
