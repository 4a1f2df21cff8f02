/*
 * Draws nothing, but counts requested frames and those whose visual version differs from the last
 * seen.
 */
#include "platform/app/NullRenderer.h"

#include "platform/scene/World.h"

namespace platform {

bool NullRenderer::Render(const World& world) {
  ++asked_;
  if (world.VisualVersion() != lastVersion_) {
    lastVersion_ = world.VisualVersion();
    ++changed_;
  }
  return true;
}

bool NullRenderer::Screenshot(const World&, const std::filesystem::path&) { return false; }

}  // namespace platform
