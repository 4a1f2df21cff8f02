#pragma once
// The seam to drawing. A renderer draws the current frame from the scene tree and writes
// screenshots; it may compare World::VisualVersion with the version it drew last and skip frames in
// which nothing visible changed. The window back end and the headless software renderer come with
// the presentation layer; until then NullRenderer stands in.

#include <filesystem>

namespace platform {

class World;

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Draws the frame; false when it cannot (no window, lost device).
  virtual bool Render(const World& world) = 0;
  // Writes what the screen shows as a PNG file; false when it cannot.
  virtual bool Screenshot(const World& world, const std::filesystem::path& file) = 0;
};

}  // namespace platform
