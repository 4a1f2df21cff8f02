#pragma once
// Helpers the art tests share: a picture's fingerprint and simple measures of its content.

#include <cstdint>
#include <set>

#include "platform/core/Bitmap.h"

namespace solitaire::test {

// FNV-1a over the size and the pixels.
inline std::uint64_t Fingerprint(const platform::Bitmap& b) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
      h ^= (v >> (8 * i)) & 0xff;
      h *= 1099511628211ull;
    }
  };
  mix(std::uint32_t(b.width));
  mix(std::uint32_t(b.height));
  for (std::uint32_t p : b.pixels) mix(p);
  return h;
}

inline int OpaquePixels(const platform::Bitmap& b) {
  int n = 0;
  for (std::uint32_t p : b.pixels) n += (p >> 24) >= 200;
  return n;
}

// Distinct colours among the visible pixels, counted up to `cap`.
inline int DistinctVisibleColours(const platform::Bitmap& b, int cap = 64) {
  std::set<std::uint32_t> seen;
  for (std::uint32_t p : b.pixels) {
    if ((p >> 24) < 16) continue;
    seen.insert(p);
    if (int(seen.size()) >= cap) break;
  }
  return int(seen.size());
}

}  // namespace solitaire::test
