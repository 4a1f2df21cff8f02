#include "platform/render/SpriteTextures.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/BitmapScaler.h"

namespace platform {
namespace {

bool AllOpaque(const Bitmap& bitmap) {
  for (std::uint32_t p : bitmap.pixels)
    if ((p >> 24) != 0xFF) return false;
  return true;
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, DrawStats& stats) : renderer_(renderer), stats_(stats) {
  SDL_RendererInfo info;
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
    maxWidth_ = info.max_texture_width;
    maxHeight_ = info.max_texture_height;
  }
}

bool SpriteTextures::Stale(const Entry& e, const std::shared_ptr<const Bitmap>& bitmap) {
  // Same address but another picture: the old one was freed and its memory reused.
  return e.source.expired() || e.source.lock() != bitmap;
}

TextureRef SpriteTextures::Upload(const Bitmap& bitmap) {
  if ((maxWidth_ > 0 && bitmap.width > maxWidth_) || (maxHeight_ > 0 && bitmap.height > maxHeight_)) {
    // Larger than the device can hold: upload a copy that fits.
    const double k = std::min(maxWidth_ > 0 ? double(maxWidth_) / bitmap.width : 1.0,
                              maxHeight_ > 0 ? double(maxHeight_) / bitmap.height : 1.0);
    return Upload(
        BitmapScaler::Resize(bitmap, std::max(1, int(bitmap.width * k)), std::max(1, int(bitmap.height * k))));
  }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
  if (!texture) {
    Log::Warning("Drawing: cannot make a " + std::to_string(bitmap.width) + "x" + std::to_string(bitmap.height) +
                 " texture (" + SDL_GetError() + ")");
    return {};
  }
  SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return TextureRef{texture, nextId_++, AllOpaque(bitmap)};
}

TextureRef SpriteTextures::Native(const Sprite& sprite) {
  const std::shared_ptr<const Bitmap>& bitmap = sprite.bitmap;
  if (!bitmap || bitmap->Empty()) return {};
  auto it = natives_.find(bitmap.get());
  if (it != natives_.end() && !Stale(it->second, bitmap)) {
    it->second.lastFrame = frame_;
    return it->second.ref;
  }
  // Painted again when given back before (the textures were lost since).
  const std::shared_ptr<const Bitmap> pixels = Pixels(sprite);
  if (!pixels) return {};
  TextureRef ref = Upload(*pixels);
  if (!ref) return {};
  if (release_) ReleasePixels(sprite);
  ++stats_.textureUploads;
  Entry& entry = natives_[bitmap.get()];
  if (entry.ref) SDL_DestroyTexture(entry.ref.texture);
  entry = Entry{bitmap, ref, frame_};
  return ref;
}

TextureRef SpriteTextures::Scaled(const Sprite& sprite, int width, int height) {
  const std::shared_ptr<const Bitmap>& bitmap = sprite.bitmap;
  if (!bitmap || bitmap->Empty() || width < 1 || height < 1) return {};
  const ScaledKey key{bitmap.get(), width, height};
  auto it = scaled_.find(key);
  if (it != scaled_.end() && !Stale(it->second, bitmap)) {
    it->second.lastFrame = frame_;
    return it->second.ref;
  }
  // Keep a few sizes per picture: the least recently drawn goes to make room. A copy drawn in this
  // frame stays: the frame's draw list holds its texture until the frame is drawn (freeing it let a
  // later copy take its address, and the earlier item drew a corner of that larger picture). When
  // every kept size is in this frame, the picture is drawn scaled by the renderer instead.
  std::vector<std::map<ScaledKey, Entry>::iterator> sizes;
  for (auto i = scaled_.lower_bound(ScaledKey{bitmap.get(), 0, 0});
       i != scaled_.end() && std::get<0>(i->first) == bitmap.get(); ++i)
    sizes.push_back(i);
  auto oldest = sizes.end();
  if (sizes.size() >= kSizesPerPicture) {
    oldest = std::min_element(sizes.begin(), sizes.end(),
                              [](auto a, auto b) { return a->second.lastFrame < b->second.lastFrame; });
    if ((*oldest)->second.lastFrame == frame_) {
      ++stats_.scaledFallbacks;
      return {};
    }
  }
  const std::int64_t cost = std::int64_t(bitmap->width) * bitmap->height + std::int64_t(width) * height;
  if (budget_ >= 0 && spent_ + cost > budget_ && spent_ > 0) {
    ++stats_.scaledFallbacks;
    return {};
  }
  spent_ += cost;
  const std::shared_ptr<const Bitmap> pixels = Pixels(sprite);
  if (!pixels) return {};
  TextureRef ref = Upload(BitmapScaler::Resize(*pixels, width, height));
  if (!ref) return {};
  if (release_) ReleasePixels(sprite);
  ++stats_.scaledCopies;
  if (oldest != sizes.end()) {
    SDL_DestroyTexture((*oldest)->second.ref.texture);
    scaled_.erase(*oldest);
  }
  Entry& entry = scaled_[key];
  if (entry.ref) SDL_DestroyTexture(entry.ref.texture);
  entry = Entry{bitmap, ref, frame_};
  return ref;
}

void SpriteTextures::EndFrame() {
  auto sweep = [this](auto& entries) {
    for (auto it = entries.begin(); it != entries.end();) {
      if (it->second.source.expired() || frame_ - it->second.lastFrame >= kUnusedFrames) {
        SDL_DestroyTexture(it->second.ref.texture);
        it = entries.erase(it);
      } else {
        ++it;
      }
    }
  };
  sweep(natives_);
  sweep(scaled_);
  spent_ = 0;
  ++frame_;
}

void SpriteTextures::Clear() {
  for (auto& [key, entry] : natives_) SDL_DestroyTexture(entry.ref.texture);
  for (auto& [key, entry] : scaled_) SDL_DestroyTexture(entry.ref.texture);
  natives_.clear();
  scaled_.clear();
  spent_ = 0;
}

}  // namespace platform
