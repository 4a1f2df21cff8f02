#pragma once
// Measurements of a clip for checking the sound design: length, peak and mean levels, and the levels
// at its edges (a clip that does not start and end in silence clicks when it starts or is cut off).

#include "platform/audio/AudioClip.h"

namespace platform {

struct ClipStats {
  double duration = 0;         // 0     seconds
  double peakDbfs = -200;      // -200  highest absolute sample, in dB below full scale (0 = 32767); -200 for silence
  double rmsDbfs = -200;       // -200  root mean square level over the whole clip, in dB below full scale
  double dcOffset = 0;         // 0     mean sample value as a fraction of full scale (signed)
  int firstSample = 0;         // 0     first sample of the first channel
  int lastSample = 0;          // 0     last sample of the last channel
  double edgePeakDbfs = -200;  // -200  highest absolute sample within the first and last quarter millisecond

  // Measures a clip; an empty clip gives the defaults.
  static ClipStats Measure(const AudioClip& clip);
};

// Converts a linear level (1 = full scale) to dB below full scale; levels at or below zero give -200.
double ToDbfs(double level);

}  // namespace platform
