/*
 * Measures a clip over its interleaved samples with the channels pooled, then looks at both ends
 * again for the edge level.
 */
#include "platform/audio/ClipStats.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

double ToDbfs(double level) { return level > 0 ? 20.0 * std::log10(level) : -200.0; }

ClipStats ClipStats::Measure(const AudioClip& clip) {
  ClipStats stats;
  if (clip.samples.empty() || clip.channels <= 0 || clip.sampleRate <= 0) return stats;
  constexpr double FULL_SCALE = 32767.0;
  const auto& s = clip.samples;
  int peak = 0;
  double sum = 0, sumSquares = 0;
  for (int16_t v : s) {
    // Widening to int first lets -32768 become 32768, which 16 bits cannot hold.
    peak = std::max(peak, std::abs(static_cast<int>(v)));
    sum += v;
    sumSquares += static_cast<double>(v) * v;
  }
  const double count = static_cast<double>(s.size());
  stats.duration = clip.Duration();
  stats.peakDbfs = ToDbfs(peak / FULL_SCALE);
  stats.rmsDbfs = ToDbfs(std::sqrt(sumSquares / count) / FULL_SCALE);
  stats.dcOffset = sum / count / FULL_SCALE;
  stats.firstSample = s.front();
  stats.lastSample = s.back();

  // The integer division comes first: 44100 / 4000 gives 11 frames, so 22 samples in stereo. A
  // shorter clip is measured whole, which keeps both indexes in range.
  const std::size_t edge = std::min(s.size(), static_cast<std::size_t>(clip.sampleRate / 4000 * clip.channels));
  int edgePeak = 0;
  for (std::size_t i = 0; i < edge; ++i) {
    edgePeak = std::max({edgePeak, std::abs(static_cast<int>(s[i])), std::abs(static_cast<int>(s[s.size() - 1 - i]))});
  }
  stats.edgePeakDbfs = ToDbfs(edgePeak / FULL_SCALE);
  return stats;
}

}  // namespace platform
