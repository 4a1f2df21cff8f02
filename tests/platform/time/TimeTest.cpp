/*
 * Feeds frame lengths in microseconds to the clock and checks game time, real time and the number
 * of fixed steps they produce.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/time/Time.h"

namespace {

using platform::Time;

struct Case {
  const char* name;
  float timeScale;
  std::vector<std::int64_t> frameDeltasUs;
  std::int64_t gameTimeUs;
  std::int64_t realTimeUs;
  int fixedSteps;  // over all frames
};

// A fixed step is 20000 us, so 50000 us of game time yields 2 steps and leaves 10000 over. At half
// speed each 3 us frame adds 1.5 us, and four must give 6; dropping fractions per frame would give
// 4. The 5 s stall would need 250 steps but is held to 50, while both clocks still advance in
// full.
TEST(Time, ClockTable) {
  const Case cases[] = {
      {"normal speed", 1, {16667, 16667, 16666}, 50000, 50000, 2},
      {"paused", 0, {16667, 16667, 16666}, 0, 50000, 0},
      {"half speed keeps the fractions", 0.5f, {3, 3, 3, 3}, 6, 12, 0},
      {"negative frame time counts as none", 1, {-5000, 20000}, 20000, 20000, 1},
      {"a stalled frame runs at most a second of fixed steps", 1, {5'000'000}, 5'000'000, 5'000'000, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Time time;
    time.SetTimeScale(c.timeScale);
    int steps = 0;
    for (std::int64_t d : c.frameDeltasUs) steps += time.BeginFrame(d);
    EXPECT_EQ(time.TimeUs(), c.gameTimeUs);
    EXPECT_EQ(time.UnscaledTimeUs(), c.realTimeUs);
    EXPECT_EQ(steps, c.fixedSteps);
    EXPECT_EQ(time.FrameCount(), std::int64_t(c.frameDeltasUs.size()));
  }
}

TEST(Time, DeltaTimeInsideAFixedStepIsTheFixedStep) {
  Time time;
  time.BeginFrame(16667);
  EXPECT_FLOAT_EQ(time.DeltaTime(), 0.016667f);
  time.SetInFixedStep(true);
  EXPECT_FLOAT_EQ(time.DeltaTime(), 0.02f);
  time.SetInFixedStep(false);
  time.SetTimeScale(-3);
  EXPECT_EQ(time.TimeScale(), 0) << "a negative scale is a pause";
  EXPECT_EQ(time.EffectiveFrameRate(), 60);
  time.SetTargetFrameRate(45);
  EXPECT_EQ(time.EffectiveFrameRate(), 45);
}

}  // namespace
