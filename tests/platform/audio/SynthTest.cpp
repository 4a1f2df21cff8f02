// The synthesiser's building blocks: pitch, sweeps, envelopes, noise seeds and the final render.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/ClipStats.h"
#include "platform/audio/Synth.h"

namespace platform {
namespace {

constexpr int RATE = 44100;

// Upward zero crossings per second within [from, to) seconds: the frequency of a clean tone.
double MeasuredFrequency(const AudioClip& clip, double from, double to) {
  const auto a = static_cast<std::size_t>(from * clip.sampleRate);
  const auto b = static_cast<std::size_t>(to * clip.sampleRate);
  int crossings = 0;
  for (std::size_t i = a + 1; i < b; ++i) {
    if (clip.samples[i - 1] < 0 && clip.samples[i] >= 0) ++crossings;
  }
  return crossings / (to - from);
}

TEST(Synth, TonesHaveTheirPitchAndSweep) {
  struct Case {
    double startHz, endHz;
  };
  for (const Case c : {Case{1000, 0}, Case{400, 1600}, Case{1500, 500}}) {
    SCOPED_TRACE(testing::Message() << c.startHz << " -> " << c.endHz);
    Synth synth(RATE, 1.0);
    ToneSpec tone;
    tone.duration = 1.0;
    tone.frequency = c.startHz;
    tone.endFrequency = c.endHz;
    synth.AddTone(tone);
    const AudioClip clip = synth.Render("tone", -3.0);
    const double endHz = c.endHz > 0 ? c.endHz : c.startHz;
    // Exponential sweep: the pitch at time t is start × (end/start)^t.
    EXPECT_NEAR(MeasuredFrequency(clip, 0.05, 0.15), c.startHz * std::pow(endHz / c.startHz, 0.1), c.startHz * 0.05);
    EXPECT_NEAR(MeasuredFrequency(clip, 0.85, 0.95), c.startHz * std::pow(endHz / c.startHz, 0.9), endHz * 0.05);
  }
}

TEST(Synth, EnvelopeRisesFallsAndEndsAtZero) {
  const Envelope e{0.01, 1.0, 0.1, 0.02};
  EXPECT_DOUBLE_EQ(Synth::EnvelopeAt(e, 0.0, 0.5), 0.0);
  EXPECT_NEAR(Synth::EnvelopeAt(e, 0.005, 0.5), 0.5, 1e-9);  // half-way up the S-curve
  EXPECT_NEAR(Synth::EnvelopeAt(e, 0.11, 0.5), std::exp(-1.0), 1e-9);
  EXPECT_NEAR(Synth::EnvelopeAt(e, 0.5, 0.5), 0.0, 1e-12);
  EXPECT_EQ(Synth::EnvelopeAt(e, 0.6, 0.5), 0.0);
  const Envelope swell{0.2, 3.0, 0.0, 0.01};  // a slow swell: a quarter of the way in it is still quiet
  EXPECT_NEAR(Synth::EnvelopeAt(swell, 0.05, 0.3), std::pow(0.25, 3.0), 1e-9);
  EXPECT_DOUBLE_EQ(Synth::EnvelopeAt(swell, 0.25, 0.3), 1.0);
}

TEST(Synth, RenderedTonesFollowTheirEnvelope) {
  // The level of a 1 kHz tone over one period around t: the envelope as rendered.
  const Envelope e{0.01, 1.0, 0.05, 0.04};
  Synth synth(RATE, 0.3);
  ToneSpec tone;
  tone.duration = 0.3;
  tone.frequency = 1000;
  tone.envelope = e;
  synth.AddTone(tone);
  const AudioClip clip = synth.Render("tone", -6.0);
  auto level = [&](double t) {
    int peak = 0;
    for (auto i = static_cast<std::size_t>((t - 0.0005) * RATE); i < static_cast<std::size_t>((t + 0.0005) * RATE);
         ++i) {
      peak = std::max(peak, std::abs(static_cast<int>(clip.samples[i])));
    }
    return static_cast<double>(peak);
  };
  const double reference = level(0.0105);
  for (double t : {0.035, 0.06, 0.11, 0.2, 0.27, 0.285}) {
    SCOPED_TRACE(t);
    EXPECT_NEAR(level(t) / reference, Synth::EnvelopeAt(e, t, 0.3) / Synth::EnvelopeAt(e, 0.0105, 0.3), 0.02);
  }
}

TEST(Synth, NoiseSeedsDecideTheNoise) {
  auto render = [](uint32_t seed) {
    Synth synth(RATE, 0.1);
    NoiseSpec noise;
    noise.duration = 0.1;
    noise.seed = seed;
    synth.AddNoise(noise);
    return synth.Render("noise", -6.0);
  };
  EXPECT_EQ(render(5).samples, render(5).samples);
  EXPECT_NE(render(5).samples, render(6).samples);
}

TEST(Synth, RenderHitsThePeakAndStartsAndEndsSilent) {
  Synth synth(RATE, 0.2);
  ToneSpec loud;  // starts at full level: the render's own fade must remove the click
  loud.duration = 0.2;
  loud.frequency = 300;
  loud.amplitude = 3.0;
  loud.envelope = {0.0, 1.0, 0.0, 0.0};
  synth.AddTone(loud);
  const ClipStats stats = ClipStats::Measure(synth.Render("loud", -4.0));
  EXPECT_NEAR(stats.peakDbfs, -4.0, 0.05);
  EXPECT_EQ(stats.firstSample, 0);
  EXPECT_EQ(stats.lastSample, 0);
  EXPECT_LT(std::abs(stats.dcOffset), 0.002);

  const ClipStats silent = ClipStats::Measure(Synth(RATE, 0.1).Render("silent", -3.0));
  EXPECT_EQ(silent.peakDbfs, -200);
  EXPECT_NEAR(silent.duration, 0.1, 1e-9);
}

}  // namespace
}  // namespace platform
