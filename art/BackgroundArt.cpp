#include "art/BackgroundArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "art/ArtNames.h"

namespace solitaire::art {

using namespace platform;

namespace {

constexpr int kTile = 256;  // texture tile side, a power of two
constexpr int kMask = kTile - 1;

// A small integer hash: the same noise on every machine.
std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}

// Noise in -1..1 at a lattice point.
double Lattice(int x, int y, std::uint32_t seed) { return (Hash(x & kMask, y & kMask, seed) & 0xffff) / 32767.5 - 1.0; }

// Smooth value noise over the whole tile, wrapping at its edges; `cell` is the lattice spacing in
// pixels (a power of two). x and y can be stretched: noise(x * sx, y * sy) with sx, sy ≤ 1.
std::vector<float> NoiseLayer(int cell, std::uint32_t seed, double sx = 1, double sy = 1) {
  const int cells = kTile / cell;
  std::vector<float> lattice(std::size_t(cells) * cells);
  for (int j = 0; j < cells; ++j)
    for (int i = 0; i < cells; ++i) lattice[std::size_t(j) * cells + i] = float(Lattice(i, j, seed));
  std::vector<float> out(std::size_t(kTile) * kTile);
  for (int y = 0; y < kTile; ++y) {
    const double fy = y * sy / cell;
    const int y0 = int(fy);
    const double ty = fy - y0, wy = ty * ty * (3 - 2 * ty);
    const float* r0 = &lattice[std::size_t(y0 % cells) * cells];
    const float* r1 = &lattice[std::size_t((y0 + 1) % cells) * cells];
    for (int x = 0; x < kTile; ++x) {
      const double fx = x * sx / cell;
      const int x0 = int(fx), i0 = x0 % cells, i1 = (x0 + 1) % cells;
      const double tx = fx - x0, wx = tx * tx * (3 - 2 * tx);
      const double top = r0[i0] + (r0[i1] - r0[i0]) * wx, bottom = r1[i0] + (r1[i1] - r1[i0]) * wx;
      out[std::size_t(y) * kTile + x] = float(top + (bottom - top) * wy);
    }
  }
  return out;
}

struct Style {
  std::uint32_t centre, edge;  // light in the middle, colour at the edges
  enum { Felt, Wood, Slate } texture;
  double falloff;  // how much darker the edges get
};

const Style kStyles[BackgroundArt::kCount] = {{0x2F8D4E, 0x0E4424, Style::Felt, 0.62},
                                              {0x2E6FBA, 0x0D2C59, Style::Felt, 0.62},
                                              {0xA26F42, 0x4E311A, Style::Wood, 0.5},
                                              {0x3E4854, 0x111418, Style::Slate, 0.6},
                                              {0xA03244, 0x440C18, Style::Felt, 0.62}};

// The luminance changes of the texture, one tile.
std::vector<std::int16_t> Texture(const Style& s, int index) {
  std::vector<std::int16_t> tile(std::size_t(kTile) * kTile);
  const std::uint32_t seed = 17u + std::uint32_t(index);
  std::vector<float> a, b, c;
  switch (s.texture) {
    case Style::Felt:
      a = NoiseLayer(4, seed + 1);
      b = NoiseLayer(32, seed + 2);
      break;
    case Style::Wood:
      a = NoiseLayer(64, seed + 3, 0.25, 1);
      b = NoiseLayer(16, seed + 4);
      c = NoiseLayer(4, seed + 5, 1, 0.25);
      break;
    case Style::Slate:
      a = NoiseLayer(16, seed + 6);
      b = NoiseLayer(64, seed + 7);
      break;
  }
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      const std::size_t i = std::size_t(y) * kTile + x;
      double v = 0;
      switch (s.texture) {
        case Style::Felt:
          // Fine fibres over a faint cloudiness.
          v = 7.0 * Lattice(x, y, seed) + 5.0 * a[i] + 4.0 * b[i];
          break;
        case Style::Wood: {
          // Grain runs down the planks: rings bent by slow noise, plus fine pores.
          const double ring = std::sin((x + 10.0 * a[i] + 3.0 * b[i]) * 0.42);
          v = 11.0 * ring * ring * ring + 4.0 * c[i] + 2.5 * Lattice(x, y, seed);
          break;
        }
        case Style::Slate: {
          // A faint diamond grid over stone-like mottling.
          const int gx = (x + y) & 63, gy = (x - y + kTile) & 63;
          const double line = (gx < 2 || gy < 2) ? 5.0 : 0.0;
          v = line + 3.5 * Lattice(x, y, seed) + 6.0 * a[i] + 4.0 * b[i];
          break;
        }
      }
      tile[i] = std::int16_t(std::lround(v));
    }
  }
  return tile;
}

// 256 in the middle falling towards the edges: 256 × (1 − falloff × t²), t the distance from the
// middle in half-sizes.
std::vector<int> Falloff(int n, double falloff) {
  std::vector<int> v(std::size_t(std::max(1, n)));
  for (int i = 0; i < n; ++i) {
    const double t = (i + 0.5) / n * 2 - 1;
    v[std::size_t(i)] = int(std::lround(256 * (1 - falloff * t * t)));
  }
  return v;
}

// One run of pixels sharing a tile row: written so the compiler can vectorise it.
void PaintRun(std::uint32_t* out, const int* fx, const int* shift, const std::int16_t* texture, int n,
              const int edge[3], const int span[3]) {
  for (int i = 0; i < n; ++i) {
    const int k = fx[i], t = texture[i] + shift[i];
    const int r = std::clamp(edge[0] + ((span[0] * k) >> 16) + t, 0, 255);
    const int g = std::clamp(edge[1] + ((span[1] * k) >> 16) + t, 0, 255);
    const int b = std::clamp(edge[2] + ((span[2] * k) >> 16) + t, 0, 255);
    out[i] = 0xff000000u | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
  }
}

Bitmap Paint(const Style& s, const std::vector<std::int16_t>& tile, int w, int h) {
  const std::vector<int> fx = Falloff(w, s.falloff), fy = Falloff(h, s.falloff * 0.8);
  // Planks: a brightness step per plank with a dark seam, and each plank's grain shifted along it.
  std::vector<int> shift(std::size_t(std::max(1, w)), 0);
  const bool planks = s.texture == Style::Wood;
  const int plank = planks ? std::max(8, std::min(w, h) / 5) : std::max(1, w);
  if (planks) {
    for (int x = 0; x < w; ++x) {
      const int p = x / plank, within = x % plank;
      shift[std::size_t(x)] = int(Hash(p, 7, 99) % 15) - 7 -
                              (within < 2   ? 26
                               : within < 4 ? 10
                                            : 0) +
                              (within >= 4 && within < 6 ? 6 : 0);
    }
  }
  const int edge[3] = {int((s.edge >> 16) & 0xff), int((s.edge >> 8) & 0xff), int(s.edge & 0xff)};
  const int centre[3] = {int((s.centre >> 16) & 0xff), int((s.centre >> 8) & 0xff), int(s.centre & 0xff)};
  Bitmap out(w, h);
  for (int y = 0; y < h; ++y) {
    const int wy = fy[std::size_t(y)];
    const int span[3] = {(centre[0] - edge[0]) * wy, (centre[1] - edge[1]) * wy, (centre[2] - edge[2]) * wy};
    std::uint32_t* row = &out.pixels[std::size_t(y) * w];
    for (int x0 = 0; x0 < w; x0 += plank) {
      const int x1 = std::min(w, x0 + plank);
      const int offset = planks ? int(Hash(x0 / plank, 3, 5) & kMask) : 0;
      const std::int16_t* texture = &tile[std::size_t((y + offset) & kMask) * kTile];
      for (int x = x0; x < x1;) {
        const int j = x & kMask, n = std::min(x1 - x, kTile - j);
        PaintRun(row + x, &fx[std::size_t(x)], &shift[std::size_t(x)], texture + j, n, edge, span);
        x += n;
      }
    }
  }
  return out;
}

}  // namespace

Bitmap BackgroundArt::Draw(int index, int w, int h) {
  index = std::clamp(index, 0, kCount - 1);
  return Paint(kStyles[index], Texture(kStyles[index], index), w, h);
}

void BackgroundArt::Build(ArtCatalogue& catalogue, int index, int screenW, int screenH, int previewWidth) {
  const int shorter = std::max(1, std::min(screenW, screenH)), longer = std::max(1, std::max(screenW, screenH));
  index = std::clamp(index, 0, kCount - 1);
  const Style& s = kStyles[index];
  // A screen-sized background is 8 MB at 1080×1920 and the table shows one at a time: each is drawn,
  // texture tile and all, when first asked for (a few milliseconds), so start-up draws none.
  auto later = [&catalogue, &s, index](std::string name, int w, int h) {
    catalogue.AddLater(std::move(name), [&s, index, w, h] { return Paint(s, Texture(s, index), w, h); });
  };
  later(ArtNames::Background(true, index), shorter, longer);
  later(ArtNames::Background(false, index), longer, shorter);
  const int pw = std::max(8, previewWidth);
  later(ArtNames::BackgroundPreview(index), pw, int(std::lround(double(pw) * longer / shorter)));
}

}  // namespace solitaire::art
