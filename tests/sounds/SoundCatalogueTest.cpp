// The synthesised sound catalogue: every named clip exists, is short, clean and distinct.

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/audio/ClipStats.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Log.h"
#include "sounds/SoundCatalogue.h"

namespace solitaire {
namespace {

using namespace platform;

// Synthesised on first use and shared by the tests below, so the work at 44100 Hz is done once,
// apart from the test that deliberately repeats it.
const SoundCatalogue& Catalogue() {
  static const SoundCatalogue catalogue = SoundCatalogue::Synthesise(44100);
  return catalogue;
}

// Normalised correlation of two clips over their common length: 1 for the same waveform.
double Correlation(const AudioClip& a, const AudioClip& b) {
  // Only the common length is compared, so a clip that merely continues another still scores 1.
  const std::size_t n = std::min(a.samples.size(), b.samples.size());
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < n; ++i) {
    ab += static_cast<double>(a.samples[i]) * b.samples[i];
    aa += static_cast<double>(a.samples[i]) * a.samples[i];
    bb += static_cast<double>(b.samples[i]) * b.samples[i];
  }
  // Dividing by the root of both energies removes loudness: {1, 2} against {2, 4} gives 10 /
  // sqrt(5 * 20) = 1. An inverted copy gives -1, and a silent or empty clip gives 0 instead of
  // dividing by zero.
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0.0;
}

TEST(SoundCatalogue, EveryFieldHasShortCleanClips) {
  struct Case {
    const char* field;
    std::size_t minClips;
    double maxSeconds;
  };
  const Case cases[] = {
      {"up", 2, 0.3},           {"down", 2, 0.3},           {"win", 2, 2.0},          {"claps", 2, 2.0},
      {"buttonClick", 1, 0.3},  {"destroyTwoCard", 1, 0.3}, {"destroyKCard", 1, 0.3}, {"missCard", 1, 0.3},
      {"clearRowCard", 1, 0.3}, {"startNew", 1, 0.3},       {"touchCard", 1, 0.3},    {"undoCard", 1, 0.3},
      {"drawCard", 1, 0.3},     {"hintCard", 1, 0.3},
  };
  // Ties the table to the catalogue: a field added there without a row here fails at once.
  ASSERT_EQ(std::size(cases), SoundCatalogue::FIELD_NAMES.size());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const auto clips = Catalogue().Field(c.field);
    ASSERT_GE(clips.size(), c.minClips);
    for (const AudioClip* clip : clips) {
      SCOPED_TRACE(clip->name);
      const ClipStats stats = ClipStats::Measure(*clip);
      EXPECT_EQ(clip->channels, 1);
      EXPECT_EQ(clip->sampleRate, 44100);
      EXPECT_GT(stats.duration, 0.03);
      EXPECT_LE(stats.duration, c.maxSeconds);
      // Together with the next line this keeps the peak between about a quarter and nine tenths of
      // full scale, since -12 dB is a factor of 0.25 and -1 dB one of 0.89.
      EXPECT_LE(stats.peakDbfs, -1.0) << "clips must leave headroom";
      EXPECT_GE(stats.peakDbfs, -12.0) << "too quiet to hear over the game";
      EXPECT_LT(std::abs(stats.dcOffset), 0.002);
      EXPECT_EQ(stats.firstSample, 0);
      EXPECT_EQ(stats.lastSample, 0);
      // The limit is relative to the clip's own peak: with a peak of -3 dBFS the edges must stay
      // below -15 dBFS.
      EXPECT_LT(stats.edgePeakDbfs, stats.peakDbfs - 12.0) << "the edges must fade, or the clip clicks";
    }
  }
  EXPECT_TRUE(Catalogue().Field("noSuchClip").empty());
}

TEST(SoundCatalogue, VariantsAndClipsAreDistinct) {
  for (const char* field : {"up", "down", "win", "claps"}) {
    SCOPED_TRACE(field);
    const auto clips = Catalogue().Field(field);
    for (std::size_t i = 0; i < clips.size(); ++i) {
      for (std::size_t j = i + 1; j < clips.size(); ++j) {
        // The absolute value makes an inverted copy count as the same sound. Starting j at i + 1
        // checks each pair once and never a clip against itself.
        EXPECT_LT(std::abs(Correlation(*clips[i], *clips[j])), 0.8) << clips[i]->name << " vs " << clips[j]->name;
      }
    }
  }
  const auto all = Catalogue().All();
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      EXPECT_NE(all[i]->name, all[j]->name);
      // Across fields only exact duplicates are ruled out, a weaker demand than the correlation
      // limit for variants above.
      EXPECT_NE(all[i]->samples, all[j]->samples) << all[i]->name << " vs " << all[j]->name;
    }
  }
}

TEST(SoundCatalogue, SynthesisIsDeterministicAndFollowsTheRate) {
  const SoundCatalogue again = SoundCatalogue::Synthesise(44100);
  const SoundCatalogue at48 = SoundCatalogue::Synthesise(48000);
  const auto first = Catalogue().All();
  const auto second = again.All();
  const auto third = at48.All();
  // The loop compares clips by position, so all three lists must have the same length before any
  // of them is indexed.
  ASSERT_EQ(first.size(), second.size());
  ASSERT_EQ(first.size(), third.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    SCOPED_TRACE(first[i]->name);
    // Exact equality holds only at the same rate; at 48000 Hz the sample count changes, so there
    // the duration is compared instead, to within a millisecond.
    EXPECT_EQ(first[i]->samples, second[i]->samples);
    EXPECT_EQ(third[i]->sampleRate, 48000);
    EXPECT_NEAR(third[i]->Duration(), first[i]->Duration(), 0.001);
  }
}

TEST(WavFile, ExportReadsBackAsTheSameClip) {
  const auto dir = std::filesystem::temp_directory_path() / ("solitaire-wav-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  for (const AudioClip* clip : {&Catalogue().touchCard, &Catalogue().win[0]}) {
    SCOPED_TRACE(clip->name);
    const auto path = dir / (clip->name + ".wav");
    ASSERT_TRUE(WavFile::Write(*clip, path));
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    ASSERT_NE(SDL_LoadWAV(path.string().c_str(), &spec, &buffer, &length), nullptr) << SDL_GetError();
    EXPECT_EQ(spec.freq, clip->sampleRate);
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    EXPECT_EQ(spec.channels, clip->channels);
    // Samples are 16 bits, so 1000 of them make 2000 bytes. The lengths must agree before memcmp,
    // which would otherwise read past the end of the shorter buffer.
    ASSERT_EQ(length, clip->samples.size() * 2);
    EXPECT_EQ(std::memcmp(buffer, clip->samples.data(), length), 0);  // the build machines are little-endian
    // SDL allocated the buffer in SDL_LoadWAV, so it has to be released by SDL's own function.
    SDL_FreeWAV(buffer);
  }

  LogCapture log;
  AudioClip malformed;
  malformed.channels = 2;
  // Three samples cannot be split into whole frames of two channels, so the write must be refused.
  malformed.samples = {1, 2, 3};
  EXPECT_FALSE(WavFile::Write(malformed, dir / "malformed.wav"));
  // The parent folder does not exist, so the file cannot be opened. Each of the two refused writes
  // adds one warning to the count below.
  EXPECT_FALSE(WavFile::Write(Catalogue().touchCard, dir / "no-such-folder" / "x.wav"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace solitaire
