// The audio device and its sources on SDL's dummy driver, which plays in real time without a sound
// card: opening and the fallback, a new clip cutting off the playing one, the global pause, and the
// output sleeping while nothing can be heard without losing a sample of the clips it wakes for.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerClip.h"
#include "platform/core/Log.h"
#include "sounds/CardSounds.h"
#include "sounds/JingleSounds.h"

namespace platform {
namespace {

using solitaire::CardSounds;
using solitaire::JingleSounds;

using namespace std::chrono_literals;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // The old value is copied before setenv, which may invalidate the string getenv returned. Only
  // the pointer to the name is kept, so the name must outlive the object.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old, hadOld_ = true;
    setenv(name, value, 1);
  }
  // hadOld_ tells a variable that was unset from one that was set but empty; the first is removed
  // again, not set to an empty string.
  ~ScopedEnv() { hadOld_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::string old_;
  bool hadOld_ = false;
};

// Waits until the condition holds or the time is up; true if it held.
template <typename Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  // The condition is tested before the clock, so one that already holds returns true without
  // sleeping. The steady clock keeps the limit right if the system time is changed.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

// Member order matters here. The driver variable is set before SetUp opens the device and restored
// after the device is gone, and the prepared clips, declared last, are released before the device.
class AudioDeviceTest : public testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the three
    // clips without checking them.
    ASSERT_TRUE(device.Open());
    win = device.Prepare(winClip);      // 1.7 s
    hint = device.Prepare(hintClip);    // 0.28 s
    click = device.Prepare(clickClip);  // 0.05 s
    ASSERT_NE(win, nullptr);
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(click, nullptr);
  }

  ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
  const AudioClip winClip = JingleSounds::Win(0, 44100);
  const AudioClip hintClip = CardSounds::HintCard(44100);
  const AudioClip clickClip = CardSounds::ButtonClick(44100);
  AudioDevice device;
  std::shared_ptr<const MixerClip> win, hint, click;
};

TEST(AudioDeviceOpen, UsesTheRequestedDriverOrFallsBackToDummyWithOneWarning) {
  struct Case {
    const char* requested;
    int warnings;
  };
  // Each round has its own device, variable and log, so the warning counts do not add up across
  // rounds.
  for (const Case c : {Case{"dummy", 0}, Case{"no-such-audio-driver", 1}}) {
    SCOPED_TRACE(c.requested);
    ScopedEnv driver("SDL_AUDIODRIVER", c.requested);
    LogCapture log;
    AudioDevice device;
    ASSERT_TRUE(device.Open());
    EXPECT_TRUE(device.IsOpen());
    EXPECT_EQ(device.DriverName(), "dummy");
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(device.Open()) << "opening an open device does nothing";
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings);
    device.Close();
    EXPECT_FALSE(device.IsOpen());
    EXPECT_EQ(device.DriverName(), "");
  }
}

TEST_F(AudioDeviceTest, OnlyOneDeviceHoldsTheMixer) {
  // Capturing starts after the fixture has opened its device, so the one error belongs to the
  // second device.
  LogCapture log;
  AudioDevice second;
  EXPECT_FALSE(second.Open());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(device.IsOpen());
}

TEST_F(AudioDeviceTest, ASecondPlayCutsOffTheFirst) {
  auto source = device.CreateSource();
  source->Play(win);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(device.PlayingCount(), 1);

  source->Play(click);
  EXPECT_EQ(source->Clip(), click.get());
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(device.PlayingCount(), 1) << "the win clip must stop, not play on beside the click";
  // Asks the mixer itself which chunk the channel holds, so the check does not rest on the
  // source's own record.
  EXPECT_EQ(Mix_GetChunk(source->Channel()), click->Chunk());

  // The click plays out in its own 50 ms; the cut-off win does not come back.
  EXPECT_TRUE(WaitFor([&] { return !source->IsPlaying(); }, 600ms));
  EXPECT_EQ(device.PlayingCount(), 0);
}

TEST_F(AudioDeviceTest, SourcesPlayTogetherAndStopAlone) {
  auto music = device.CreateSource();
  auto effects = device.CreateSource();
  EXPECT_NE(music->Channel(), effects->Channel());
  music->Play(win);
  effects->Play(hint);
  EXPECT_EQ(device.PlayingCount(), 2);
  music->Stop();
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_TRUE(effects->IsPlaying());
  EXPECT_EQ(device.PlayingCount(), 1);

  effects->SetVolume(0.5f);
  // A volume of -1 only reads the channel's volume. The source's 0 to 1 maps onto 0 to
  // MIX_MAX_VOLUME, and 3.0 is held at 1.0.
  EXPECT_EQ(Mix_Volume(effects->Channel(), -1), MIX_MAX_VOLUME / 2);
  effects->SetVolume(3.0f);
  EXPECT_EQ(effects->Volume(), 1.0f);
  EXPECT_EQ(Mix_Volume(effects->Channel(), -1), MIX_MAX_VOLUME);

  // A destroyed source gives its channel back.
  const int channel = effects->Channel();
  // The effects source was still playing the hint clip, so destroying it must also stop its
  // channel.
  effects.reset();
  EXPECT_EQ(device.PlayingCount(), 0);
  // The music source still holds its own channel, so the new source can only get this number if
  // the destroyed one released it.
  EXPECT_EQ(device.CreateSource()->Channel(), channel);
}

TEST_F(AudioDeviceTest, GlobalPauseHoldsPlayingAndNewClipsUntilResume) {
  auto first = device.CreateSource();
  auto second = device.CreateSource();
  first->Play(hint);
  device.Pause();
  EXPECT_TRUE(device.IsPaused());
  second->Play(click);  // waits for the resume
  // A waiting clip is not counted until the resume, although its source already says it is
  // playing; after Resume the count is 2.
  EXPECT_EQ(device.PlayingCount(), 1);

  // Longer than both clips: had either been playing, both would be over.
  std::this_thread::sleep_for(450ms);
  EXPECT_TRUE(first->IsPlaying());
  EXPECT_TRUE(second->IsPlaying());

  device.Resume();
  EXPECT_FALSE(device.IsPaused());
  EXPECT_EQ(device.PlayingCount(), 2);
  EXPECT_TRUE(WaitFor([&] { return !first->IsPlaying() && !second->IsPlaying(); }, 1000ms));

  // Stopping a waiting clip drops it.
  device.Pause();
  // The stop comes while the clip is still waiting, so Resume must find nothing to start.
  second->Play(click);
  second->Stop();
  device.Resume();
  EXPECT_FALSE(second->IsPlaying());
  EXPECT_EQ(device.PlayingCount(), 0);
}

TEST_F(AudioDeviceTest, ClosedDeviceIsSilentAndSourcesComeBackOnReopen) {
  auto source = device.CreateSource();
  source->Play(win);
  device.Close();
  EXPECT_FALSE(source->IsPlaying());
  // The source outlives the closing but has no channel, shown as -1; it gets one again when the
  // device reopens.
  EXPECT_EQ(source->Channel(), -1);
  EXPECT_EQ(device.Prepare(clickClip), nullptr);
  source->Play(win);  // silently nothing
  EXPECT_FALSE(source->IsPlaying());

  ASSERT_TRUE(device.Open());
  EXPECT_GE(source->Channel(), 0);
  // A clip is prepared afresh for the reopened device; the one from before the closing is not
  // played again.
  auto again = device.Prepare(clickClip);
  source->Play(again);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioDeviceTest, MalformedClipsAreRefused) {
  LogCapture log;
  AudioClip empty;
  AudioClip odd;
  odd.channels = 2;
  // Three samples do not divide into stereo frames of two.
  odd.samples = {1, 2, 3};
  AudioClip surround;
  surround.channels = 6;
  // 600 samples are 100 whole frames of six channels, so this clip can only be refused for its
  // channel count.
  surround.samples.assign(600, 0);
  for (const AudioClip* clip : {&empty, &odd, &surround}) EXPECT_EQ(device.Prepare(*clip), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

TEST_F(AudioDeviceTest, PreparedClipsKeepTheirLength) {
  // 44.1 kHz mono becomes 44.1 kHz 16-bit stereo: four bytes a frame.
  EXPECT_EQ(hint->Chunk()->alen, hintClip.samples.size() * 4);
  EXPECT_DOUBLE_EQ(hint->Duration(), hintClip.Duration());
  const AudioClip at48 = CardSounds::HintCard(48000);
  auto resampled = device.Prepare(at48);
  ASSERT_NE(resampled, nullptr);
  // Bytes over 4 give frames, and frames over 44,100 give seconds. A 0.28 s clip has 13,440
  // samples at 48 kHz; left unresampled they would last about 0.305 s, well outside the 5 ms
  // allowed.
  EXPECT_NEAR(resampled->Chunk()->alen / 4.0 / 44100.0, at48.Duration(), 0.005);
}

TEST_F(AudioDeviceTest, TheOutputSleepsWhileNothingCanBeHeard) {
  auto first = device.CreateSource();
  auto second = device.CreateSource();
  EXPECT_TRUE(device.IsAsleep()) << "nothing plays after opening";

  first->Play(click);
  EXPECT_FALSE(device.IsAsleep()) << "a clip wakes it at once";
  EXPECT_TRUE(WaitFor([&] { return device.IsAsleep(); }, 1000ms)) << "and it sleeps once the clip is over";
  EXPECT_FALSE(first->IsPlaying());

  first->Play(hint);
  second->Play(click);
  // The click is over after about 50 ms, which leaves the 280 ms hint still sounding for the
  // checks below.
  EXPECT_TRUE(WaitFor([&] { return !second->IsPlaying(); }, 1000ms));
  ASSERT_TRUE(first->IsPlaying());
  EXPECT_FALSE(device.IsAsleep()) << "one clip over, the other still heard";

  device.Pause();
  EXPECT_TRUE(device.IsAsleep()) << "the global pause silences everything";
  second->Play(click);  // waits for the resume
  EXPECT_TRUE(device.IsAsleep());
  device.Resume();
  EXPECT_FALSE(device.IsAsleep());
  // The hint goes on from where the pause held it and the waiting click starts, so both count.
  EXPECT_EQ(device.PlayingCount(), 2);

  first->Stop();
  second->Stop();
  EXPECT_TRUE(device.IsAsleep()) << "stopping the last clip";
  device.Close();
  EXPECT_TRUE(device.IsAsleep());
  ASSERT_TRUE(device.Open());
  EXPECT_TRUE(device.IsAsleep()) << "reopened, silent";
}

// Tells three states apart: asleep, where the output is still held; suspended, where SDL's audio
// is shut but the device counts as open; and closed. CloseIfSilent moves from the first to the
// second once the silence has lasted long enough.
TEST_F(AudioDeviceTest, AfterSilenceTheSystemOutputShutsAndTheNextClipOpensItAgain) {
  auto source = device.CreateSource();
  source->Play(click);
  EXPECT_FALSE(device.CloseIfSilent()) << "not while a clip is heard";
  ASSERT_TRUE(WaitFor([&] { return device.IsAsleep(); }, 1000ms));
  EXPECT_FALSE(device.CloseIfSilent()) << "silent for less than the authored time";
  EXPECT_GT(device.MsUntilSilentClose(), 0u);

  // With no silence required the close is due at once, so the test need not wait out the authored
  // time.
  device.SetSilenceBeforeClose(0);
  EXPECT_TRUE(device.CloseIfSilent());
  EXPECT_TRUE(device.IsSuspended());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "no audio thread left running";
  EXPECT_TRUE(device.IsOpen()) << "still open for the app";

  // This clip was prepared before the output shut and plays without being prepared again, unlike
  // after a full Close.
  source->Play(hint);
  EXPECT_FALSE(device.IsSuspended()) << "the next clip opens the output again";
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FALSE(device.IsAsleep());
  EXPECT_TRUE(WaitFor([&] { return !source->IsPlaying(); }, 2000ms)) << "and plays out";
  EXPECT_TRUE(WaitFor([&] { return device.IsAsleep(); }, 1000ms));
}

// What the mixer sends to the output, collected on the audio thread.
std::mutex heardLock;
// Written on the audio thread and read by the test, so it is touched only under heardLock. It is
// global because the mixer takes a plain function pointer, which cannot carry captures.
std::vector<std::int16_t> heard;
// The length is in bytes: a buffer of 4,096 bytes adds 2,048 values, left and right alternating.
// Buffers are appended in the order they are played.
void Listen(void*, Uint8* stream, int length) {
  std::lock_guard<std::mutex> lock(heardLock);
  const std::size_t n = std::size_t(length) / sizeof(std::int16_t);
  const std::size_t at = heard.size();
  heard.resize(at + n);
  std::memcpy(heard.data() + at, stream, n * sizeof(std::int16_t));
}

TEST_F(AudioDeviceTest, AClipThatWakesTheOutputIsHeardWholeFromItsFirstSample) {
  // A mono ramp that is never silent, so the first sound heard must be its first sample.
  AudioClip ramp;
  ramp.name = "ramp";
  // The values run from 500 to 3,499 (i = 428 gives 3,496, i = 429 gives 503), so they fit 16 bits
  // and no sample can be mistaken for silence.
  for (int i = 0; i < 4000; ++i) ramp.samples.push_back(std::int16_t(500 + (i * 7) % 3000));
  const auto clip = device.Prepare(ramp);
  ASSERT_NE(clip, nullptr);
  auto source = device.CreateSource();
  // The first round wakes an output that has played nothing since opening, the second one that
  // went back to sleep after a clip.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_TRUE(WaitFor([&] { return device.IsAsleep(); }, 1000ms));
    {
      std::lock_guard<std::mutex> lock(heardLock);
      heard.clear();
    }
    // Hooked up while the output sleeps, before Play, so that the first buffer with sound is not
    // missed.
    Mix_SetPostMix(&Listen, nullptr);
    source->Play(clip);
    // Sleep means the clip is over, so everything it sent has been collected before the listener
    // is removed.
    ASSERT_TRUE(WaitFor([&] { return device.IsAsleep(); }, 1000ms));
    Mix_SetPostMix(nullptr, nullptr);

    std::lock_guard<std::mutex> lock(heardLock);
    // Silence sent ahead of the clip is allowed and skipped; a lost first sample would shift every
    // later comparison.
    std::size_t start = 0;
    while (start < heard.size() && heard[start] == 0) ++start;
    // The ramp needs 2 × 4,000 = 8,000 values from the start on. This must be a fatal check, as
    // the loop below reads that far without testing the bounds.
    ASSERT_LE(start + 2 * ramp.samples.size(), heard.size()) << "the clip was cut short";
    // Mismatches are counted and reported once, so a shifted clip does not print thousands of
    // failures.
    int wrong = 0;
    for (std::size_t i = 0; i < ramp.samples.size(); ++i)  // stereo: each sample twice
      wrong += heard[start + 2 * i] != ramp.samples[i] || heard[start + 2 * i + 1] != ramp.samples[i];
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
}  // namespace platform
