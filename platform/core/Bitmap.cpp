/*
 * Frees a sprite's pixel memory when it can be painted again, and repaints on request without
 * storing the result back in the sprite.
 */
#include "platform/core/Bitmap.h"

#include "platform/core/Log.h"

namespace platform {

std::shared_ptr<const Bitmap> Pixels(const Sprite& sprite) {
  if (!sprite.bitmap) return nullptr;
  if (sprite.bitmap->Held() || !sprite.repaint) return sprite.bitmap->Held() ? sprite.bitmap : nullptr;
  auto painted = std::make_shared<const Bitmap>(sprite.repaint());
  if (painted->width != sprite.bitmap->width || painted->height != sprite.bitmap->height || !painted->Held()) {
    Log::Warning("Drawing: cannot paint '" + sprite.name + "' again");
    return nullptr;
  }
  return painted;
}

bool ReleasePixels(const Sprite& sprite) {
  if (!sprite.repaint || !sprite.bitmap || sprite.bitmap->Empty() || !sprite.bitmap->Held()) return false;
  // Swapping with an empty temporary frees the storage, which clear() would keep. The size fields
  // stay, so Held() turns false.
  std::vector<std::uint32_t>().swap(sprite.bitmap->pixels);
  return true;
}

}  // namespace platform
