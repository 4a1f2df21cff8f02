// The window loop's schedule: steady at the target rate, no burst after a stall, bounded frame times.
#include <gtest/gtest.h>

#include "platform/sdl/FramePacer.h"

namespace {

using platform::FramePacer;

TEST(FramePacer, FramesFallOnAFixedScheduleEvenWhenWakingLate) {
  FramePacer pacer(0);
  EXPECT_EQ(pacer.WaitUs(0), 0) << "the first frame is due at once";
  std::int64_t now = 0;
  std::int64_t total = 0;
  // Each wake-up comes up to a millisecond late (waits are whole milliseconds): the rate holds.
  for (int frame = 0; frame < 60; ++frame) {
    now = pacer.DueUs() + (frame % 3) * 400;
    total += pacer.BeginFrame(now, 60);
  }
  EXPECT_EQ(pacer.DueUs(), 60 * 16'666) << "60 periods, whatever the lateness of each wake-up";
  EXPECT_EQ(total, 59 * 16'666 + 800) << "the frame times add up to the time that passed";
  EXPECT_EQ(pacer.WaitUs(pacer.DueUs() - 5000), 5000);
  EXPECT_EQ(pacer.WaitUs(pacer.DueUs() + 5000), 0);
}

TEST(FramePacer, AStallRestartsTheScheduleInsteadOfCatchingUp) {
  FramePacer pacer(0);
  pacer.BeginFrame(0, 45);
  const std::int64_t delta = pacer.BeginFrame(3'000'000, 45);  // three seconds without a frame
  EXPECT_EQ(delta, FramePacer::kMaxDeltaUs) << "the app sees a bounded frame time";
  EXPECT_EQ(pacer.DueUs(), 3'000'000 + 1'000'000 / 45) << "the next frame is one period away, not due at once";
  EXPECT_EQ(pacer.BeginFrame(pacer.DueUs(), 45), 1'000'000 / 45);
}

TEST(FramePacer, ARateChangeTakesEffectOnTheNextFrame) {
  FramePacer pacer(0);
  pacer.BeginFrame(0, 60);
  EXPECT_EQ(pacer.DueUs(), 16'666);
  pacer.BeginFrame(16'666, 30);
  EXPECT_EQ(pacer.DueUs(), 16'666 + 33'333);
  pacer.BeginFrame(pacer.DueUs(), 0);  // a rate below 1 counts as 1
  EXPECT_EQ(pacer.DueUs(), 16'666 + 33'333 + 1'000'000);
}

TEST(FramePacer, AQuietAppRunsAtTheIdleRateUntilInputOrAChange) {
  FramePacer pacer(0);
  std::int64_t now = 0;
  auto frame = [&](bool changed) {
    now = pacer.DueUs();
    pacer.BeginFrame(now, 60);
    pacer.EndFrame(changed);
  };
  frame(true);
  for (int i = 0; i < 14; ++i) frame(false);  // 0.23 s without a change: still the target rate
  EXPECT_FALSE(pacer.Quiet());
  EXPECT_EQ(pacer.DueUs() - now, 16'666);
  frame(false);
  frame(false);
  EXPECT_TRUE(pacer.Quiet());
  EXPECT_EQ(pacer.DueUs() - now, 1'000'000 / FramePacer::kIdleRate) << "a quarter second quiet: ten frames a second";

  // Input 30 ms after an idle frame: the next frame comes at once, not 70 ms later.
  pacer.Activity(now + 30'000);
  EXPECT_EQ(pacer.DueUs(), now + 30'000);
  frame(false);
  EXPECT_FALSE(pacer.Quiet());
  EXPECT_EQ(pacer.DueUs() - now, 16'666) << "input brings the target rate back";

  // A visible change in an idle frame (a clock's second) brings it back too.
  for (int i = 0; i < 20; ++i) frame(false);
  ASSERT_TRUE(pacer.Quiet());
  frame(true);
  EXPECT_EQ(pacer.DueUs() - now, 16'666);
}

}  // namespace
