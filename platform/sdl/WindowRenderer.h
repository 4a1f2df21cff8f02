#pragma once
// The window's renderer: draws the scene into the window and shows it, but only when the picture
// changed since the frame last shown (World::VisualVersion) or the window needs it (uncovered,
// resized, textures lost). An idle screen therefore costs no drawing at all; with the software
// renderer only the changed regions are drawn and sent to the screen (a ticking clock costs its own
// few pixels). Screenshots read back the pixels of a freshly drawn frame. Internal to the window back end (it includes
// SDL headers).

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/app/Renderer.h"
#include "platform/render/SceneDrawer.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {

class WindowRenderer : public Renderer {
 public:
  // The window must outlive the renderer.
  // Pictures that can be painted again live in the window's textures only.
  explicit WindowRenderer(SdlWindow& window) : window_(window), drawer_(window.Renderer()) {
    drawer_.SetReleaseUploaded(true);
  }

  bool Render(const World& world) override;
  bool Screenshot(const World& world, const std::filesystem::path& file) override;

  // The next frame is drawn whatever changed.
  void ForceRedraw() { force_ = true; }
  // The renderer lost its textures: make them again and redraw.
  void TexturesLost();
  const DrawStats& Stats() const { return drawer_.Stats(); }

 private:
  void DrawAndPresent(const World& world, bool present);

  SdlWindow& window_;
  SceneDrawer drawer_;
  std::uint64_t drawnVersion_ = 0;
  bool force_ = true;
};

}  // namespace platform
