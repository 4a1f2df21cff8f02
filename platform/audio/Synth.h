#pragma once
// A small deterministic synthesiser for the game's sound design: tones (with pitch sweeps and
// vibrato) and filtered noise, each shaped by an envelope, mixed into one mono buffer and rendered
// to a clip. The same calls always give the same samples.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

enum class Wave { Sine, Triangle, SoftSquare };
enum class FilterMode { None, LowPass, HighPass, BandPass };

// The loudness contour of one sound: a rise, an exponential fall and a fade to zero at its end.
struct Envelope {
  double attack = 0.002;  // 0.002  seconds of the rise from silence to full level
  double attackCurve =
      1.0;             // 1      shape of the rise: 1 a smooth S-curve, above 1 a slow swell that rushes in at the end
  double decay = 0.0;  // 0      seconds for the level to fall to 1/e after the rise; 0 holds the level
  double release = 0.01;  // 0.01   seconds of the fade to silence at the end of the sound
};

struct ToneSpec {
  double start = 0;         // 0      seconds from the clip's start
  double duration = 0.1;    // 0.1    seconds, release included
  double frequency = 440;   // 440    Hz at the start
  double endFrequency = 0;  // 0      Hz at the end (exponential sweep); 0 keeps the start frequency
  double amplitude = 0.5;   // 0.5    peak level before the final normalisation
  Wave wave = Wave::Sine;   // Sine   oscillator shape
  double vibratoHz = 0;     // 0      rate of a gentle pitch wobble; 0 for none
  double vibratoDepth = 0;  // 0      depth of the wobble as a fraction of the frequency
  Envelope envelope;        //        loudness contour
};

struct NoiseSpec {
  double start = 0;                          // 0         seconds from the clip's start
  double duration = 0.1;                     // 0.1       seconds, release included
  double amplitude = 0.5;                    // 0.5       level before the final normalisation
  FilterMode filter = FilterMode::BandPass;  // BandPass  what the white noise is shaped with
  double cutoff = 2000;                      // 2000      filter frequency (Hz) at the start
  double endCutoff = 0;                      // 0         filter frequency at the end (exponential sweep); 0 keeps it
  double resonance = 0.7;                    // 0.7       filter quality; higher is narrower and more tonal
  uint32_t seed = 1;                         // 1         noise seed; the same seed gives the same noise
  Envelope envelope;                         //           loudness contour
};

class Synth {
 public:
  // An empty mono buffer of the given length.
  Synth(int sampleRate, double seconds);

  // Mixes a tone into the buffer; parts falling outside the buffer are dropped.
  void AddTone(const ToneSpec& tone);
  // Mixes a partial series on one fundamental: ratios[k] × frequency at levels[k], each decaying with
  // decays[k] seconds (the shorter lists decide how many partials). Bells, plucks and chimes.
  void AddPartials(const ToneSpec& base, const std::vector<double>& ratios, const std::vector<double>& levels,
                   const std::vector<double>& decays);
  // Mixes filtered noise into the buffer.
  void AddNoise(const NoiseSpec& noise);

  // Renders the buffer as a 16-bit mono clip: removes any DC, fades the first 1.5 ms in and the last
  // 5 ms out so the clip starts and ends at zero, and scales it to the given peak (dBFS, below 0).
  AudioClip Render(const std::string& name, double peakDbfs) const;

  int SampleRate() const { return sampleRate_; }
  double Seconds() const { return static_cast<double>(buffer_.size()) / sampleRate_; }

  // The level of an envelope t seconds into a sound of the given duration (0..1).
  static double EnvelopeAt(const Envelope& envelope, double t, double duration);

 private:
  int sampleRate_;
  std::vector<double> buffer_;
};

}  // namespace platform
