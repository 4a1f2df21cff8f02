#include "sounds/JingleSounds.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/Synth.h"

namespace solitaire {

using namespace platform;

namespace {

int Wrap(int variant, int count) { return ((variant % count) + count) % count; }

// A soft mallet note: sine with a quiet octave and twelfth.
void Mallet(Synth& synth, double start, double frequency, double amplitude, double length, double decay) {
  ToneSpec base;
  base.start = start;
  base.duration = length;
  base.frequency = frequency;
  base.amplitude = amplitude;
  base.envelope = {0.002, 1.0, decay, 0.04};
  synth.AddPartials(base, {1.0, 2.0, 3.0}, {1.0, 0.22, 0.08}, {decay, decay * 0.5, decay * 0.3});
}

// A bell for the end of the win jingle: inharmonic partials, long ring.
void Bell(Synth& synth, double start, double frequency, double amplitude, double length) {
  ToneSpec base;
  base.start = start;
  base.duration = length;
  base.frequency = frequency;
  base.amplitude = amplitude;
  base.envelope = {0.002, 1.0, 0.45, 0.25};
  synth.AddPartials(base, {1.0, 2.0, 2.76, 4.07, 5.4}, {1.0, 0.4, 0.22, 0.1, 0.05}, {0.55, 0.3, 0.2, 0.12, 0.08});
}

// A brass-like note: a soft square with a slow swell and a light vibrato.
void Brass(Synth& synth, double start, double frequency, double amplitude, double length) {
  ToneSpec tone;
  tone.start = start;
  tone.duration = length;
  tone.frequency = frequency;
  tone.amplitude = amplitude;
  tone.wave = Wave::SoftSquare;
  tone.vibratoHz = length > 0.3 ? 5.5 : 0;
  tone.vibratoDepth = 0.006;
  tone.envelope = {0.025, 1.0, length > 0.3 ? 0.6 : 0.2, std::min(0.25, length * 0.4)};
  synth.AddTone(tone);
  ToneSpec body = tone;  // the fundamental a little stronger, for warmth
  body.wave = Wave::Sine;
  body.amplitude = amplitude * 0.6;
  synth.AddTone(body);
}

// One hand clap: a few noise bursts a few milliseconds apart through a wide band-pass.
void Clap(Synth& synth, double start, double centre, double amplitude, uint32_t seed) {
  for (int burst = 0; burst < 3; ++burst) {
    NoiseSpec n;
    n.start = start + burst * 0.0045;
    n.duration = burst == 2 ? 0.06 : 0.012;
    n.amplitude = amplitude * (burst == 2 ? 1.0 : 0.6);
    n.cutoff = centre;
    n.resonance = 1.3;
    n.seed = seed * 3 + static_cast<uint32_t>(burst);
    n.envelope = {0.0006, 1.0, burst == 2 ? 0.014 : 0.003, burst == 2 ? 0.03 : 0.004};
    synth.AddNoise(n);
  }
}

// Deterministic 0..1 values for the crowd.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : state_(seed) {}
  double Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / 16777216.0;
  }

 private:
  uint32_t state_;
};

}  // namespace

namespace {

// The up and down cues are mirror images: an octave sweep one way or the other, or the same mallet
// notes (timing and levels by position) played rising or falling.
AudioClip UpOrDown(const std::string& name, int v, bool rising, int sampleRate) {
  Synth synth(sampleRate, 0.26);
  auto pitch = [rising](const std::vector<double>& notes, std::size_t i) {
    return rising ? notes[i] : notes[notes.size() - 1 - i];
  };
  if (v == 0) {
    ToneSpec sweep;
    sweep.duration = 0.2;
    sweep.frequency = rising ? 520 : 1040;
    sweep.endFrequency = rising ? 1040 : 520;
    sweep.amplitude = 0.7;
    sweep.wave = Wave::Triangle;
    sweep.envelope = {0.006, 1.0, 0.11, 0.05};
    synth.AddTone(sweep);
    sweep.wave = Wave::Sine;
    sweep.frequency *= 2;
    sweep.endFrequency *= 2;
    sweep.amplitude = 0.15;
    synth.AddTone(sweep);
  } else if (v == 1) {
    const std::vector<double> notes = {784.0, 1174.7};  // G5, D6
    Mallet(synth, 0.0, pitch(notes, 0), 0.6, 0.12, 0.06);
    Mallet(synth, 0.075, pitch(notes, 1), 0.65, 0.18, 0.08);
  } else {
    const std::vector<double> notes = {1046.5, 1318.5, 1568.0};  // C6, E6, G6
    Mallet(synth, 0.0, pitch(notes, 0), 0.55, 0.1, 0.05);
    Mallet(synth, 0.05, pitch(notes, 1), 0.55, 0.1, 0.05);
    Mallet(synth, 0.1, pitch(notes, 2), 0.6, 0.15, 0.07);
  }
  return synth.Render(name, -7.0);
}

}  // namespace

AudioClip JingleSounds::Up(int variant, int sampleRate) {
  const int v = Wrap(variant, UP_VARIANTS);
  return UpOrDown("up" + std::to_string(v + 1), v, true, sampleRate);
}

AudioClip JingleSounds::Down(int variant, int sampleRate) {
  const int v = Wrap(variant, DOWN_VARIANTS);
  return UpOrDown("down" + std::to_string(v + 1), v, false, sampleRate);
}

AudioClip JingleSounds::Win(int variant, int sampleRate) {
  const int v = Wrap(variant, WIN_VARIANTS);
  const std::string name = "win" + std::to_string(v + 1);
  if (v == 0) {
    // C major arpeggio on mallets, landing on a bell chord.
    Synth synth(sampleRate, 1.7);
    const double arpeggio[] = {523.25, 659.25, 783.99, 1046.5};
    for (int i = 0; i < 4; ++i) Mallet(synth, 0.11 * i, arpeggio[i], 0.5, 0.45, 0.22);
    Bell(synth, 0.46, 1046.5, 0.42, 1.24);
    Bell(synth, 0.46, 1318.5, 0.3, 1.24);
    Bell(synth, 0.46, 1568.0, 0.28, 1.24);
    return synth.Render(name, -3.0);
  }
  if (v == 1) {
    // A short brass fanfare: ta-ta-ta-taaa, with a third under the last note.
    Synth synth(sampleRate, 1.5);
    const double notes[] = {392.0, 523.25, 659.25};
    for (int i = 0; i < 3; ++i) Brass(synth, 0.13 * i, notes[i], 0.3, 0.12);
    Brass(synth, 0.39, 783.99, 0.34, 1.1);
    Brass(synth, 0.39, 659.25, 0.22, 1.1);
    Brass(synth, 0.39, 523.25, 0.18, 1.1);
    return synth.Render(name, -3.0);
  }
  // A quick rising C major scale and a bright chord.
  Synth synth(sampleRate, 1.4);
  const double scale[] = {523.25, 587.33, 659.25, 698.46, 783.99, 880.0, 987.77, 1046.5};
  for (int i = 0; i < 8; ++i) Mallet(synth, 0.055 * i, scale[i], 0.45, 0.2, 0.09);
  Bell(synth, 0.46, 1046.5, 0.38, 0.94);
  Mallet(synth, 0.46, 523.25, 0.35, 0.9, 0.35);
  Mallet(synth, 0.46, 659.25, 0.3, 0.9, 0.35);
  Mallet(synth, 0.46, 783.99, 0.3, 0.9, 0.35);
  return synth.Render(name, -3.0);
}

AudioClip JingleSounds::Claps(int variant, int sampleRate) {
  const int v = Wrap(variant, CLAPS_VARIANTS);
  const std::string name = "claps" + std::to_string(v + 1);
  // A crowd (many clappers, warm) or a few players (sparser, brighter).
  const double length = v == 0 ? 1.9 : 1.6;
  const int clappers = v == 0 ? 14 : 6;
  const double rate = v == 0 ? 4.2 : 3.4;  // claps per second per clapper
  const double baseCentre = v == 0 ? 1150 : 1500;
  Synth synth(sampleRate, length);
  Scatter scatter(v == 0 ? 7u : 19u);
  uint32_t seed = 1000;
  for (int c = 0; c < clappers; ++c) {
    const double centre = baseCentre * (0.75 + 0.5 * scatter.Next());
    const double period = 1.0 / (rate * (0.85 + 0.3 * scatter.Next()));
    const double level = 0.35 + 0.3 * scatter.Next();
    // Each clapper starts a little after the first and stops before the end; the crowd thins out.
    double t = (0.03 + period) * scatter.Next();
    const double stop = length - 0.08 - 0.45 * scatter.Next();
    while (t < stop) {
      const double fade = std::min(1.0, (stop - t) / 0.5);
      Clap(synth, t, centre * (0.95 + 0.1 * scatter.Next()), level * fade * (0.8 + 0.2 * scatter.Next()), ++seed);
      t += period * (0.7 + 0.6 * scatter.Next());  // loose timing: a crowd never claps in step
    }
  }
  NoiseSpec wash;  // the room under the claps
  wash.duration = length;
  wash.amplitude = v == 0 ? 0.18 : 0.08;
  wash.cutoff = baseCentre * 1.3;
  wash.resonance = 0.5;
  wash.seed = 77 + static_cast<uint32_t>(v);
  wash.envelope = {0.1, 1.0, 0.7, 0.5};
  synth.AddNoise(wash);
  return synth.Render(name, -3.0);
}

}  // namespace solitaire
