/*
 * Builds a sound by adding tones and filtered noise into one buffer of doubles, then renders that
 * mix as a mono 16-bit clip. AddTone and AddNoise scale each generated sample by an EnvelopeCursor
 * and add it to what the buffer already holds, so sounds may overlap. The buffer's length is fixed
 * at construction, and whatever falls outside it is dropped. Render filters, fades and normalises
 * a copy, so amplitudes in the mix matter only relative to each other.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;

// Zero-delay-feedback state-variable filter: stays stable while its frequency sweeps.
class StateVariableFilter {
 public:
  // k_ is the damping, the inverse of the resonance. The floor of 0.1 prevents a division by zero
  // and caps the damping at 10.
  StateVariableFilter(FilterMode mode, double resonance) : mode_(mode), k_(1.0 / std::max(0.1, resonance)) {}

  void SetCutoff(double cutoff, int sampleRate) {
    // The tangent below grows without bound towards half the sample rate, so the cutoff stops
    // short of it: at 44100 Hz the limit is 19845 Hz.
    const double fc = std::clamp(cutoff, 10.0, 0.45 * sampleRate);
    const double g = std::tan(std::numbers::pi * fc / sampleRate);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }

  double Process(double in) {
    const double a1 = a1_, a2 = a2_, a3 = a3_;
    const double v3 = in - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    // ic1_ and ic2_ are the two integrator states carried to the next sample. Changing the cutoff
    // leaves them alone, so a sweep goes on without a jump.
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    switch (mode_) {
      case FilterMode::LowPass: return v2;
      case FilterMode::BandPass: return v1 * k_;  // unity gain at the centre frequency
      case FilterMode::HighPass: return in - k_ * v1 - v2;
      case FilterMode::None: break;
    }
    return in;
  }

 private:
  FilterMode mode_;
  double k_;
  double a1_ = 1, a2_ = 0, a3_ = 0;
  double ic1_ = 0, ic2_ = 0;
};

// xorshift32: small, fast and the same on every machine.
class NoiseSource {
 public:
  // A zero state would stay zero through every shift and xor, so seed 0 is replaced by a fixed
  // non-zero one.
  explicit NoiseSource(uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Maps the 32-bit state to about -1..1; a state of 2147483648 gives 0.
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  uint32_t state_;
};

// A triangle wave of the given phase (radians), -1..1.
double Triangle(double phase) {
  // Keeps the fraction of a turn, also for negative phases. Phase 0 gives -1 and half a turn gives
  // 1, so this wave starts at its trough, unlike the sine, which starts at 0.
  const double p = phase / TWO_PI - std::floor(phase / TWO_PI);
  return 1.0 - 4.0 * std::abs(p - 0.5);
}

// Raised-cosine fade: 0 at x = 0, 1 at x = 1.
double Smooth(double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0)); }

// Walks an envelope sample by sample; the same levels as Synth::EnvelopeAt, with one multiply per
// sample while the level decays.
class EnvelopeCursor {
 public:
  EnvelopeCursor(const Envelope& e, double duration, int sampleRate)
      : e_(e),
        duration_(duration),
        rate_(sampleRate),
        factor_(e.decay > 0 ? std::exp(-1.0 / (e.decay * sampleRate)) : 1.0) {}

  double Next() {
    const double t = static_cast<double>(i_++) / rate_;
    double level = 1.0;
    if (e_.attack > 0 && t < e_.attack) {
      // The full formula also covers a release that overlaps the attack.
      level = Synth::EnvelopeAt(e_, t, duration_);
    } else {
      if (e_.decay > 0) {
        if (!decaying_) {
          // Seeds the decay from the exact time of the first sample after the attack, which may
          // fall between samples; later samples only multiply by factor_.
          decay_ = std::exp(-(t - e_.attack) / e_.decay);
          decaying_ = true;
        }
        level = decay_;
        decay_ *= factor_;
      }
      if (t > duration_) return 0;
      if (e_.release > 0 && t > duration_ - e_.release) {
        // The release's raised cosine, from a phasor turning back towards angle 0.
        if (!releasing_) {
          // The angle shrinks to 0 at the end of the sound. Halfway through the release it is a
          // quarter turn, its cosine is 0 and the level is halved.
          const double angle = std::numbers::pi * (duration_ - t) / e_.release;
          const double turn = std::numbers::pi / (e_.release * rate_);
          rc_ = std::cos(angle);
          rs_ = std::sin(angle);
          tc_ = std::cos(turn);
          ts_ = std::sin(turn);
          releasing_ = true;
        }
        level *= std::clamp(0.5 - 0.5 * rc_, 0.0, 1.0);
        // Turns the phasor back by one sample's angle. rs_ needs the old rc_, so the new cosine
        // waits in c.
        const double c = rc_ * tc_ + rs_ * ts_;
        rs_ = rs_ * tc_ - rc_ * ts_;
        rc_ = c;
      }
    }
    return level;
  }

 private:
  Envelope e_;
  double duration_;
  int rate_;
  double factor_;
  double decay_ = 1.0;
  bool decaying_ = false;
  bool releasing_ = false;
  double rc_ = 1, rs_ = 0, tc_ = 1, ts_ = 0;  // release phasor and its turn per sample
  long i_ = 0;
};

// How many samples of a sound are audible: a decaying envelope is cut once it is 80 dB down.
long AudibleSamples(const Envelope& e, double duration, int sampleRate) {
  if (e.decay <= 0) return static_cast<long>(std::round(duration * sampleRate));
  // 80 dB down is a factor of 10000, reached after about 9.21 decay times. With no attack, a decay
  // of 0.1 s and a duration of 2 s at 44100 Hz, 40618 samples are made instead of 88200.
  const double audible = e.attack + e.decay * std::log(1e4);
  return static_cast<long>(std::ceil(std::min(duration, audible) * sampleRate));
}

}  // namespace

Synth::Synth(int sampleRate, double seconds)
    : sampleRate_(sampleRate),
      buffer_(static_cast<std::size_t>(std::max(0.0, std::round(seconds * sampleRate))), 0.0) {}

double Synth::EnvelopeAt(const Envelope& e, double t, double duration) {
  if (t < 0 || t > duration) return 0;
  double level = 1.0;
  if (e.attack > 0 && t < e.attack) {
    const double x = t / e.attack;
    // A curve above 1 starts slowly and rises steeply at the end; other values use the raised
    // cosine.
    level = e.attackCurve > 1.0 ? std::pow(x, e.attackCurve) : Smooth(x);
  } else if (e.decay > 0) {
    level = std::exp(-(t - e.attack) / e.decay);
  }
  // The release multiplies the level reached so far, so it fades smoothly from wherever the attack
  // or decay has got to.
  if (e.release > 0 && t > duration - e.release) level *= Smooth((duration - t) / e.release);
  return level;
}

void Synth::AddTone(const ToneSpec& tone) {
  const auto first = static_cast<long>(std::round(tone.start * sampleRate_));
  const auto count = std::min(static_cast<long>(std::round(tone.duration * sampleRate_)),
                              AudibleSamples(tone.envelope, tone.duration, sampleRate_));
  const double endFrequency = tone.endFrequency > 0 ? tone.endFrequency : tone.frequency;
  // Exponential sweep as a constant ratio per sample.
  const double step = std::pow(endFrequency / tone.frequency, 1.0 / std::max(1.0, tone.duration * sampleRate_));
  EnvelopeCursor envelope(tone.envelope, tone.duration, sampleRate_);
  double frequency = tone.frequency;
  double phase = 0;
  // Sines (and the soft square, a shaped sine) come from a rotating phasor whose turn is updated every
  // few samples: far cheaper than a sine per sample, and indistinguishable at these sweep rates.
  constexpr int CONTROL_STEP = 16;
  double c = 1, s = 0;  // the phasor at phase 0
  double rc = 1, rs = 0;
  double w = 0;
  for (long i = 0; i < count; ++i, frequency *= step) {
    const long index = first + i;
    if (index >= static_cast<long>(buffer_.size())) break;
    if (i % CONTROL_STEP == 0) {
      double f = frequency;
      // The depth is a fraction of the frequency: 0.01 at 440 Hz swings the pitch by 4.4 Hz either
      // way.
      if (tone.vibratoHz > 0) f *= 1.0 + tone.vibratoDepth * std::sin(TWO_PI * tone.vibratoHz * i / sampleRate_);
      w = TWO_PI * f / sampleRate_;
      rc = std::cos(w);
      rs = std::sin(w);
      // Repeated rotation lets rounding errors change the phasor's length, and with it the
      // loudness, so it is brought back to 1 here.
      const double norm = 1.0 / std::sqrt(c * c + s * s);
      c *= norm;
      s *= norm;
    }
    double value = 0;
    switch (tone.wave) {
      case Wave::Sine: value = s; break;
      // Dividing by tanh(2.5) brings the flattened peaks back to exactly 1 and -1.
      case Wave::SoftSquare: value = std::tanh(2.5 * s) / std::tanh(2.5); break;
      case Wave::Triangle: value = Triangle(phase); break;
    }
    const double nc = c * rc - s * rs;
    s = s * rc + c * rs;
    c = nc;
    phase += w;
    if (phase > TWO_PI) phase -= TWO_PI;
    const double level = envelope.Next();
    // A tone with a negative start still runs its oscillator and envelope through the samples
    // before the buffer, so it enters at the right phase and level.
    if (index >= 0) buffer_[static_cast<std::size_t>(index)] += tone.amplitude * level * value;
  }
}

void Synth::AddPartials(const ToneSpec& base, const std::vector<double>& ratios, const std::vector<double>& levels,
                        const std::vector<double>& decays) {
  // The shortest list decides how many partials are made; extra entries in the others are ignored.
  const std::size_t n = std::min({ratios.size(), levels.size(), decays.size()});
  for (std::size_t k = 0; k < n; ++k) {
    ToneSpec partial = base;
    partial.frequency = base.frequency * ratios[k];
    // Zero means no sweep, and it is passed on as zero so that the partial holds its own
    // frequency.
    partial.endFrequency = base.endFrequency > 0 ? base.endFrequency * ratios[k] : 0;
    partial.amplitude = base.amplitude * levels[k];
    partial.envelope.decay = decays[k];
    if (partial.frequency >= 0.45 * sampleRate_) continue;  // would alias
    AddTone(partial);
  }
}

void Synth::AddNoise(const NoiseSpec& noise) {
  const auto first = static_cast<long>(std::round(noise.start * sampleRate_));
  const auto count = std::min(static_cast<long>(std::round(noise.duration * sampleRate_)),
                              AudibleSamples(noise.envelope, noise.duration, sampleRate_));
  const double endCutoff = noise.endCutoff > 0 ? noise.endCutoff : noise.cutoff;
  // The filter frequency moves in small exponential steps; recomputing it every sample buys nothing.
  constexpr int CONTROL_STEP = 16;
  // One ratio per 16-sample step. A sweep from 1000 to 4000 Hz over 1600 samples takes 100 steps,
  // each multiplying the cutoff by the 100th root of 4.
  const double step = std::pow(endCutoff / noise.cutoff, CONTROL_STEP / std::max(1.0, noise.duration * sampleRate_));
  double cutoff = noise.cutoff;
  StateVariableFilter filter(noise.filter, noise.resonance);
  NoiseSource source(noise.seed);
  EnvelopeCursor envelope(noise.envelope, noise.duration, sampleRate_);
  for (long i = 0; i < count; ++i) {
    const long index = first + i;
    if (index >= static_cast<long>(buffer_.size())) break;
    if (i % CONTROL_STEP == 0) {
      // Sample 0 also lands here, so the filter has real coefficients before its first Process
      // call.
      filter.SetCutoff(cutoff, sampleRate_);
      cutoff *= step;
    }
    const double shaped = filter.Process(source.Next());
    const double level = envelope.Next();
    if (index >= 0) buffer_[static_cast<std::size_t>(index)] += noise.amplitude * level * shaped;
  }
}

AudioClip Synth::Render(const std::string& name, double peakDbfs) const {
  std::vector<double> x = buffer_;
  // DC blocker (a 20 Hz high-pass), then the remaining mean.
  const double r = 1.0 - TWO_PI * 20.0 / sampleRate_;
  double previousIn = 0, previousOut = 0;
  for (double& v : x) {
    // Passes changes and lets a constant level die away; r is about 0.99715 at 44100 Hz.
    const double out = v - previousIn + r * previousOut;
    previousIn = v;
    previousOut = out;
    v = out;
  }
  if (!x.empty()) {
    double mean = 0;
    for (double v : x) mean += v;
    mean /= static_cast<double>(x.size());
    for (double& v : x) v -= mean;
  }
  // Edge fades, so that starting or cutting the clip never clicks.
  const std::size_t fadeIn = std::min(x.size(), static_cast<std::size_t>(0.0015 * sampleRate_));
  // At 44100 Hz this is 220 samples, against 66 for the fade-in. The fades must follow the mean
  // removal, which would otherwise shift the silent ends away from zero.
  const std::size_t fadeOut = std::min(x.size(), static_cast<std::size_t>(0.005 * sampleRate_));
  for (std::size_t i = 0; i < fadeIn; ++i) x[i] *= Smooth(static_cast<double>(i) / fadeIn);
  for (std::size_t i = 0; i < fadeOut; ++i) x[x.size() - 1 - i] *= Smooth(static_cast<double>(i) / fadeOut);

  double peak = 0;
  for (double v : x) peak = std::max(peak, std::abs(v));
  // The peak is held to -0.1 dB at most, so a request for 0 dB gives about 32392; -6 dB gives
  // about 16422.
  const double target = std::pow(10.0, std::min(peakDbfs, -0.1) / 20.0) * 32767.0;
  // An empty or silent mix has no peak to scale from, so it stays silent instead of dividing by
  // zero.
  const double gain = peak > 0 ? target / peak : 0.0;

  AudioClip clip;
  clip.name = name;
  clip.sampleRate = sampleRate_;
  clip.channels = 1;
  clip.samples.resize(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    clip.samples[i] = static_cast<int16_t>(std::clamp(std::lround(x[i] * gain), -32767L, 32767L));
  }
  return clip;
}

}  // namespace platform
