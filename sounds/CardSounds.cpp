/*
 * Synthesises the short table and button sounds, one clip per function. Each function opens a
 * Synth of a fixed length, layers tones and filtered noise on it, and renders the mix under the
 * clip's name. Pluck and Chime are the shared instruments for the pitched sounds. Noise seeds are
 * constants or derived from pitch or index, so no outside randomness enters. When changing a start
 * or duration, keep their sum within the length given to the Synth.
 */
#include "sounds/CardSounds.h"

#include <cmath>

#include "platform/audio/Synth.h"

namespace solitaire {

using namespace platform;

namespace {

// A plucked string: a bright partial series whose upper partials die first.
void Pluck(Synth& synth, double start, double frequency, double amplitude, double length, double decay) {
  ToneSpec base;
  base.start = start;
  base.duration = length;
  base.frequency = frequency;
  base.amplitude = amplitude;
  base.envelope = {0.0008, 1.0, decay, 0.03};
  // The three lists run in parallel, one entry per partial. With a decay of 0.11 the second
  // partial gets 0.066 and the sixth about 0.018, so the tone starts bright and quickly mellows.
  synth.AddPartials(base, {1.0, 2.0, 3.0, 4.0, 5.0, 6.0}, {1.0, 0.55, 0.32, 0.2, 0.12, 0.07},
                    {decay, decay * 0.6, decay * 0.42, decay * 0.3, decay * 0.22, decay * 0.16});
  NoiseSpec pick;  // the pick's short scratch
  pick.start = start;
  pick.duration = 0.012;
  pick.amplitude = amplitude * 0.35;
  pick.filter = FilterMode::HighPass;
  pick.cutoff = 4500;
  // Derived from the pitch, so different notes get different scratches while a given note repeats
  // exactly: 784.0 gives seed 5488.
  pick.seed = static_cast<uint32_t>(frequency * 7);
  pick.envelope = {0.0005, 1.0, 0.003, 0.004};
  synth.AddNoise(pick);
}

// A bell-like chime: slightly inharmonic partials with a long-ish ring.
void Chime(Synth& synth, double start, double frequency, double amplitude, double length) {
  ToneSpec base;
  base.start = start;
  base.duration = length;
  base.frequency = frequency;
  base.amplitude = amplitude;
  base.envelope = {0.0015, 1.0, 0.1, 0.04};
  // The upper ratios are not whole numbers, which makes the ring metallic: at 1318.5 the third
  // partial lies near 3639 instead of 3955.5.
  synth.AddPartials(base, {1.0, 2.0, 2.76, 4.07}, {1.0, 0.3, 0.18, 0.07}, {0.11, 0.06, 0.045, 0.025});
}

}  // namespace

AudioClip CardSounds::TouchCard(int sampleRate) {
  Synth synth(sampleRate, 0.07);
  NoiseSpec tick;
  tick.duration = 0.045;
  tick.amplitude = 0.8;
  tick.cutoff = 2900;
  tick.resonance = 1.4;
  tick.seed = 11;
  tick.envelope = {0.0006, 1.0, 0.007, 0.02};
  synth.AddNoise(tick);
  ToneSpec body;
  body.duration = 0.05;
  body.frequency = 1500;
  body.endFrequency = 1150;
  body.amplitude = 0.22;
  body.envelope = {0.0006, 1.0, 0.009, 0.02};
  synth.AddTone(body);
  // Copied from the body to share its start, length and attack; only pitch, level and decay
  // change. The longer decay lets the low knock linger behind the tick.
  ToneSpec knock = body;
  knock.frequency = 330;
  knock.endFrequency = 280;
  knock.amplitude = 0.18;
  knock.envelope.decay = 0.012;
  synth.AddTone(knock);
  return synth.Render("touchCard", -9.0);
}

AudioClip CardSounds::DrawCard(int sampleRate) {
  Synth synth(sampleRate, 0.15);
  NoiseSpec flick;
  flick.duration = 0.12;
  flick.amplitude = 0.9;
  flick.cutoff = 1700;
  flick.endCutoff = 5200;
  flick.resonance = 0.9;
  flick.seed = 23;
  flick.envelope = {0.012, 1.0, 0.03, 0.05};
  synth.AddNoise(flick);
  NoiseSpec snap;  // the card's edge slapping down
  // Starts while the flick is still sounding and ends at 0.075, so the two are heard as one
  // movement.
  snap.start = 0.045;
  snap.duration = 0.03;
  snap.amplitude = 0.5;
  snap.filter = FilterMode::BandPass;
  snap.cutoff = 3800;
  snap.resonance = 1.2;
  snap.seed = 29;
  snap.envelope = {0.0006, 1.0, 0.006, 0.015};
  synth.AddNoise(snap);
  return synth.Render("drawCard", -8.0);
}

AudioClip CardSounds::MissCard(int sampleRate) {
  Synth synth(sampleRate, 0.2);
  ToneSpec thud;
  thud.duration = 0.19;
  thud.frequency = 150;
  thud.endFrequency = 62;
  thud.amplitude = 0.9;
  thud.envelope = {0.003, 1.0, 0.05, 0.06};
  synth.AddTone(thud);
  // Roughly an octave above the thud and falling with it. Its decay is half as long, so it colours
  // the hit and leaves the low tone to finish.
  ToneSpec overtone = thud;
  overtone.frequency = 300;
  overtone.endFrequency = 130;
  overtone.amplitude = 0.25;
  overtone.envelope.decay = 0.025;
  synth.AddTone(overtone);
  NoiseSpec felt;  // the soft hit on the cloth
  felt.duration = 0.06;
  felt.amplitude = 0.45;
  felt.filter = FilterMode::LowPass;
  felt.cutoff = 420;
  felt.seed = 31;
  felt.envelope = {0.001, 1.0, 0.018, 0.03};
  synth.AddNoise(felt);
  return synth.Render("missCard", -5.0);
}

AudioClip CardSounds::UndoCard(int sampleRate) {
  Synth synth(sampleRate, 0.24);
  NoiseSpec swish;  // swells and stops short, like a swish played backwards
  swish.duration = 0.23;
  swish.amplitude = 0.9;
  swish.cutoff = 4200;
  swish.endCutoff = 900;
  swish.resonance = 1.1;
  swish.seed = 37;
  swish.envelope = {0.2, 2.6, 0.0, 0.03};
  synth.AddNoise(swish);
  ToneSpec breath;  // a faint falling tone under the air, so it reads as "back"
  breath.duration = 0.23;
  breath.frequency = 620;
  breath.endFrequency = 380;
  breath.amplitude = 0.12;
  breath.wave = Wave::Triangle;
  // The same envelope and duration as the swish, so both layers swell and break off together;
  // change them as a pair.
  breath.envelope = {0.2, 2.6, 0.0, 0.03};
  synth.AddTone(breath);
  return synth.Render("undoCard", -7.0);
}

AudioClip CardSounds::HintCard(int sampleRate) {
  Synth synth(sampleRate, 0.28);
  Chime(synth, 0.0, 1318.5, 0.7, 0.2);     // E6
  // Begins while the first note still rings and ends at 0.07 + 0.21 = 0.28, exactly the length of
  // the clip.
  Chime(synth, 0.07, 1975.5, 0.55, 0.21);  // B6
  return synth.Render("hintCard", -7.0);
}

AudioClip CardSounds::StartNew(int sampleRate) {
  Synth synth(sampleRate, 0.29);
  NoiseSpec rub;  // the paper rub under the riffle
  rub.duration = 0.28;
  rub.amplitude = 0.16;
  rub.cutoff = 1600;
  rub.endCutoff = 2600;
  rub.resonance = 0.7;
  rub.seed = 41;
  rub.envelope = {0.03, 1.0, 0.12, 0.05};
  synth.AddNoise(rub);
  constexpr int TICKS = 28;
  for (int i = 0; i < TICKS; ++i) {
    // The riffle speeds up as the halves interleave.
    const double x = static_cast<double>(i) / (TICKS - 1);
    NoiseSpec tick;
    // An exponent below 1 narrows the gaps: the first is about 0.0155 s, the last about 0.008 s.
    // The last tick starts at 0.255 and ends at 0.273, inside the 0.29 of the clip.
    tick.start = 0.255 * std::pow(x, 0.85);
    tick.duration = 0.018;
    // The fractional parts of these multiples scatter the values without a random generator: tick
    // 1 gets a level of about 0.80, tick 2 about 0.64. Levels stay from 0.55 to below 0.95,
    // cutoffs from 2300 to below 3600.
    tick.amplitude = 0.55 + 0.4 * std::fmod(i * 0.618034, 1.0);
    tick.cutoff = 2300 + 1300 * std::fmod(i * 0.414214, 1.0);
    tick.resonance = 1.6;
    // A separate seed per tick, 100 to 127, keeps the ticks from repeating the same noise.
    tick.seed = 100 + static_cast<uint32_t>(i);
    tick.envelope = {0.0005, 1.0, 0.004, 0.008};
    synth.AddNoise(tick);
  }
  return synth.Render("startNew", -6.0);
}

AudioClip CardSounds::DestroyKCard(int sampleRate) {
  Synth synth(sampleRate, 0.28);
  Pluck(synth, 0.0, 1046.5, 0.8, 0.27, 0.11);  // C6
  Pluck(synth, 0.0, 1568.0, 0.2, 0.27, 0.07);  // a fifth above, for sparkle
  return synth.Render("destroyKCard", -5.0);
}

AudioClip CardSounds::DestroyTwoCard(int sampleRate) {
  Synth synth(sampleRate, 0.24);
  Pluck(synth, 0.0, 784.0, 0.6, 0.16, 0.06);     // G5
  // Overlaps the first pluck, which lasts until 0.16, and ends at 0.235, just within the clip.
  Pluck(synth, 0.075, 1046.5, 0.6, 0.16, 0.07);  // C6
  return synth.Render("destroyTwoCard", -7.0);
}

AudioClip CardSounds::ClearRowCard(int sampleRate) {
  Synth synth(sampleRate, 0.29);
  NoiseSpec whoosh;
  whoosh.duration = 0.22;
  whoosh.amplitude = 0.6;
  whoosh.cutoff = 700;
  whoosh.endCutoff = 5200;
  whoosh.resonance = 1.0;
  whoosh.seed = 53;
  whoosh.envelope = {0.08, 1.5, 0.07, 0.06};
  synth.AddNoise(whoosh);
  const double notes[] = {2093.0, 2637.0, 3136.0};  // C7 E7 G7
  // Each note's length is what remains after its start, so all three stop together at 0.29: the
  // first starts at 0.08 and lasts 0.21, the third starts at 0.17 and lasts 0.12. If the clip
  // length changes, the 0.29 here must follow.
  for (int i = 0; i < 3; ++i) Chime(synth, 0.08 + 0.045 * i, notes[i], 0.3, 0.29 - (0.08 + 0.045 * i));
  return synth.Render("clearRowCard", -7.0);
}

AudioClip CardSounds::ButtonClick(int sampleRate) {
  Synth synth(sampleRate, 0.05);
  NoiseSpec edge;
  edge.duration = 0.02;
  edge.amplitude = 0.7;
  edge.filter = FilterMode::HighPass;
  edge.cutoff = 3200;
  edge.seed = 61;
  edge.envelope = {0.0004, 1.0, 0.0025, 0.008};
  synth.AddNoise(edge);
  ToneSpec click;
  click.duration = 0.04;
  click.frequency = 2400;
  click.endFrequency = 2000;
  click.amplitude = 0.35;
  click.envelope = {0.0004, 1.0, 0.005, 0.015};
  synth.AddTone(click);
  // Takes over the click's timing and attack; the lower pitch and slightly longer decay give the
  // click some weight.
  ToneSpec body = click;
  body.frequency = 900;
  body.endFrequency = 820;
  body.amplitude = 0.3;
  body.envelope.decay = 0.007;
  synth.AddTone(body);
  return synth.Render("buttonClick", -7.0);
}

}  // namespace solitaire
