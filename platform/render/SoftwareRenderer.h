#pragma once
// The headless renderer: SDL's software renderer drawing the scene on an off-screen surface the size
// of the world's screen, with no video subsystem and no window. Its pixels are the same on every
// run, which is what golden screenshots compare. A frame is drawn only when the picture changed
// since the last one drawn (World::VisualVersion or the screen size), and then only the regions
// that changed (the surface keeps its pixels; see SceneDrawer).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/app/Renderer.h"
#include "platform/core/Bitmap.h"
#include "platform/render/DrawStats.h"
#include "platform/render/TextBox.h"

namespace platform {

class SoftwareRenderer : public Renderer {
 public:
  enum class Mode {
    OnDemand,    // draws only when a screenshot or a capture asks: scripted runs pay nothing per frame
    EveryFrame,  // draws every frame whose picture changed, like a window would (benchmarks)
  };

  explicit SoftwareRenderer(Mode mode = Mode::OnDemand);
  ~SoftwareRenderer() override;
  SoftwareRenderer(const SoftwareRenderer&) = delete;
  SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

  // EveryFrame: draws the frame when it changed. OnDemand: nothing. False when drawing fails.
  bool Render(const World& world) override;
  // Writes the current frame (drawn first when it changed) as PNG; false when it cannot.
  bool Screenshot(const World& world, const std::filesystem::path& file) override;
  // The current frame's pixels (drawn first when it changed); empty when it cannot draw.
  Bitmap Capture(const World& world);

  // The texts of the current frame (drawn first when it changed) with their boxes; see SceneDrawer.
  std::vector<TextBox> Texts(const World& world);

  // The last frame drawn changed nothing but texts where they stood (see SceneDrawer).
  bool TextsOnlyChanged() const;

  // Counted over the renderer's whole life, across screen sizes.
  DrawStats Stats() const;
  // Textures and texts held in the caches now.
  std::size_t CachedTextures() const;

 private:
  bool DrawIfChanged(const World& world);

  struct Surface;
  Mode mode_;
  std::unique_ptr<Surface> surface_;
};

}  // namespace platform
