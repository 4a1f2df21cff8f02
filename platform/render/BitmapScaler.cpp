/*
 * Resizes a bitmap in two passes, first every row to the new width, then the columns to the new
 * height. Resize unpacks the pixels into premultiplied floats, AxisTaps works out which source
 * samples feed each output sample and with what weights, and Pack turns the sums back into
 * straight-alpha 0xAARRGGBB pixels. The axes are independent, so one can shrink by averaging while
 * the other enlarges by interpolation.
 */
#include "platform/render/BitmapScaler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace platform {
namespace {

// The source samples that make up one output sample along an axis, with their weights (sum 1).
struct Taps {
  int first = 0;
  std::vector<float> weights;
};

std::vector<Taps> AxisTaps(int sourceCount, int targetCount) {
  std::vector<Taps> taps(static_cast<std::size_t>(targetCount));
  const double scale = double(sourceCount) / targetCount;
  for (int d = 0; d < targetCount; ++d) {
    Taps& t = taps[std::size_t(d)];
    if (scale >= 1.0) {
      // Area average: every source sample weighs by how much of it the output sample covers.
      const double lo = d * scale, hi = (d + 1) * scale;
      // From 5 samples to 2, scale is 2.5: output 0 covers 0 to 2.5 and takes samples 0, 1 and 2
      // with overlaps 1, 1 and 0.5, which become weights 0.4, 0.4 and 0.2.
      const int s0 = int(std::floor(lo));
      // Rounding can push hi just past the last sample; the limit keeps the taps inside the
      // source.
      const int s1 = std::min(sourceCount, int(std::ceil(hi)));
      t.first = s0;
      double sum = 0;
      for (int s = s0; s < s1; ++s) {
        const double w = std::min(hi, double(s + 1)) - std::max(lo, double(s));
        t.weights.push_back(float(w));
        sum += w;
      }
      for (float& w : t.weights) w = float(w / sum);
    } else {
      // Bilinear between the two nearest source samples, edges clamped.
      const double x = (d + 0.5) * scale - 0.5;
      // Positions are measured between sample centres. From 2 samples to 4, output 1 has x = 1.5 *
      // 0.5 - 0.5 = 0.25, so it takes 0.75 of sample 0 and 0.25 of sample 1.
      int s0 = int(std::floor(x));
      float frac = float(x - s0);
      if (s0 < 0) {
        s0 = 0;
        frac = 0;
      }
      // At the last sample there is no right neighbour; a zero frac leaves a single tap, so Resize
      // never reads past the row.
      if (s0 >= sourceCount - 1) {
        s0 = sourceCount - 1;
        frac = 0;
      }
      t.first = s0;
      t.weights = {1 - frac};
      if (frac > 0) t.weights.push_back(frac);
    }
  }
  return taps;
}

std::uint32_t Pack(const float* p) {
  const float a = p[3];
  // Below half an 8-bit step the alpha would round to 0 anyway, and leaving here avoids dividing
  // by zero in channel.
  if (a <= 0.5f / 255.0f) return 0;
  auto channel = [a](float premultiplied) {
    return std::uint32_t(std::clamp(std::lround(premultiplied / a * 255.0f), 0L, 255L));
  };
  const std::uint32_t alpha = std::uint32_t(std::clamp(std::lround(a * 255.0f), 0L, 255L));
  return alpha << 24 | channel(p[0]) << 16 | channel(p[1]) << 8 | channel(p[2]);
}

}  // namespace

Bitmap BitmapScaler::Resize(const Bitmap& source, int width, int height) {
  if (source.Empty() || width < 1 || height < 1) return {};
  const int sw = source.width, sh = source.height;

  // Premultiplied floats, four per pixel: r, g, b, a in 0..1.
  std::vector<float> premultiplied(std::size_t(sw) * sh * 4);
  for (std::size_t i = 0; i < source.pixels.size(); ++i) {
    const std::uint32_t p = source.pixels[i];
    const float a = float(p >> 24) / 255.0f;
    float* out = &premultiplied[i * 4];
    out[0] = float((p >> 16) & 0xFF) / 255.0f * a;
    out[1] = float((p >> 8) & 0xFF) / 255.0f * a;
    out[2] = float(p & 0xFF) / 255.0f * a;
    out[3] = a;
  }

  // Across, then down.
  const std::vector<Taps> across = AxisTaps(sw, width);
  // The intermediate picture has the new width but still the source height.
  std::vector<float> rows(std::size_t(width) * sh * 4, 0.0f);
  for (int y = 0; y < sh; ++y) {
    const float* in = &premultiplied[std::size_t(y) * sw * 4];
    float* out = &rows[std::size_t(y) * width * 4];
    for (int x = 0; x < width; ++x) {
      const Taps& t = across[std::size_t(x)];
      float acc[4] = {0, 0, 0, 0};
      for (std::size_t k = 0; k < t.weights.size(); ++k) {
        const float* s = in + std::size_t(t.first + int(k)) * 4;
        const float w = t.weights[k];
        for (int c = 0; c < 4; ++c) acc[c] += s[c] * w;
      }
      for (int c = 0; c < 4; ++c) out[std::size_t(x) * 4 + std::size_t(c)] = acc[c];
    }
  }

  const std::vector<Taps> down = AxisTaps(sh, height);
  Bitmap result(width, height);
  std::vector<float> line(std::size_t(width) * 4);
  for (int y = 0; y < height; ++y) {
    const Taps& t = down[std::size_t(y)];
    std::fill(line.begin(), line.end(), 0.0f);
    for (std::size_t k = 0; k < t.weights.size(); ++k) {
      const float* in = &rows[std::size_t(t.first + int(k)) * width * 4];
      const float w = t.weights[k];
      for (std::size_t i = 0; i < line.size(); ++i) line[i] += in[i] * w;
    }
    for (int x = 0; x < width; ++x) result.At(x, y) = Pack(&line[std::size_t(x) * 4]);
  }
  return result;
}

}  // namespace platform
