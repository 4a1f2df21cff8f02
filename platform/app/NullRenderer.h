#pragma once
// A renderer that draws nothing: it counts the frames it was asked for and the ones in which
// something visible had changed, and cannot take screenshots.

#include <cstdint>

#include "platform/app/Renderer.h"

namespace platform {

class NullRenderer : public Renderer {
 public:
  bool Render(const World& world) override;
  bool Screenshot(const World& world, const std::filesystem::path& file) override;

  std::int64_t FramesAsked() const { return asked_; }
  // Frames in which the visible-change counter had moved since the previous one.
  std::int64_t FramesChanged() const { return changed_; }

 private:
  std::uint64_t lastVersion_ = 0;
  std::int64_t asked_ = 0;
  std::int64_t changed_ = 0;
};

}  // namespace platform
